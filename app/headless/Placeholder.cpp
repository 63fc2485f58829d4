namespace vm {}
