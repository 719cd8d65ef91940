-- Schema of the product database.
CREATE TABLE DBVersion (Version TEXT);
