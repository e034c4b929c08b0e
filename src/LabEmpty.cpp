// Keeps the core library non-empty while its folders fill up.
namespace lab {
int coreLibraryVersion() { return 1; }
}  // namespace lab
