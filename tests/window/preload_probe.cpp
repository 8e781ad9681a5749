// A library for the driver preload's tests to load: loaded or not, it is the same file.
extern "C" int facedown_preload_probe() {
    return 1;
}
