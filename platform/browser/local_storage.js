// The part of local_storage.cpp that only its EM_JS functions use, put into
// the module by --pre-js (platform/browser/CMakeLists.txt): the string each
// item held when this page last read or wrote it, by name. One a module.
var windrakeStorageSeen = new Map();
