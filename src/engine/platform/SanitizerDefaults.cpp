// The address sanitizer's defaults for every program of the project built with it; ASAN_OPTIONS still overrides them.
#if defined(__SANITIZE_ADDRESS__)

// The leak checker keeps its own record of each library's dynamic thread-local storage by watching __tls_get_addr.
// For the software GL driver's libraries that record can name a range that is not mapped, and the checker crashes
// reading it at exit ("Tracer caught signal 11"). Without the record the storage is still found through the thread's
// own table, so no leak goes unseen and none is reported falsely.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

#endif
