// Standalone Asio (Debian's libasio-dev), included through here only.
//
// Asio settles its configuration when its first header is read, partly from the macros of the
// standard library: with no standard header read before it, it takes other branches (its
// aligned allocations among them) than in the units where one was. Two units built with two
// configurations then share inline functions of one name and different bodies: memory that one
// allocates is freed by the other with the wrong routine. This header reads a standard header
// and sets Asio's options first, so that every unit sees the same Asio.
#pragma once

#include <version>  // the standard library's configuration macros, before Asio reads them

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#ifndef ASIO_NO_DEPRECATED
#define ASIO_NO_DEPRECATED
#endif

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/address_v4.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/socket_base.hpp>
#include <asio/write.hpp>
