// The shadow pass wants depth alone.

void main() {
}
