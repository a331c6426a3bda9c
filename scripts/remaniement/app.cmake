# The application core: the application object, the command line, service mode, the settings'
# persistence, scheduled tasks and the file managers. Its message loop is standalone Asio
# (header-only, Debian's libasio-dev).
qv_bibliotheque(qv_app)
target_compile_definitions(qv_app PUBLIC ASIO_STANDALONE ASIO_NO_DEPRECATED)
