// Sanitizer builds only: a library stays loaded once loaded, until the leak check at exit.
// A library unloaded before it (Mesa's drivers, which Qt's Wayland client loads for EGL and
// unloads at exit) leaves frames without a module name, which no suppression can match, and
// memory held through its globals reported as leaked. The program itself never unloads a
// library; defined in the executable, this stands for libc's dlclose in every library.
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
