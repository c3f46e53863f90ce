// The game's entry point; the platform layer fills it in.
int main() { return 0; }
