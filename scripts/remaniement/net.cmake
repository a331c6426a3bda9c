# Client/server transport: frames, ciphering, sockets and peers.
# zlib: the compressed bodies of frames. OpenSSL: AES and RSA.
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
qv_bibliotheque(qv_net LIENS ZLIB::ZLIB OpenSSL::Crypto)
