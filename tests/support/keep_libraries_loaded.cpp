// Linked into sanitizer builds only. The graphics driver keeps memory for as long as the process lives; once the driver
// is unloaded nothing points to that memory, and the leak checker would report it.
extern "C" int dlclose(void*) {
    return 0;
}
