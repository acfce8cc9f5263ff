// The JavaScript halves of js_text.h, put into the module by --pre-js
// (platform/browser/CMakeLists.txt) for any EM_JS body to call: JavaScript
// values, which no C type describes.

// A value's UTF-8 in the module's crossing buffer, or 0 for null and
// undefined. The buffer is taken before the heap is named, since making it
// may grow the heap and replace its views.
function windrake_text_to_c(value) {
    if (value === null || value === undefined) return 0;
    var bytes = new TextEncoder().encode(String(value));
    var buffer = _windrake_text_buffer(bytes.length);
    HEAPU8.set(bytes, buffer);
    return buffer;
}

// The string of `length` bytes of UTF-8 at `text`, every byte of them.
function windrake_text_from_c(text, length) {
    return new TextDecoder().decode(HEAPU8.subarray(text, text + length));
}
