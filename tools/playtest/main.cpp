// The playtest driver's entry point; the platform layer fills it in.
int main() { return 0; }
