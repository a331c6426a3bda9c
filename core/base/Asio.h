// Boost.Asio (Debian's libboost-dev, header-only), included through here only. The whole
// program runs one io_context (the main thread's event loop, ApplicationPlateforme.h): the
// client/server transport and the console's HTTP server (Boost.Beast, built on this Asio)
// share it. `asio::` names Boost's namespace and `asio::error_code` its error code, so that
// the code reads the same as with the standalone library.
//
// Asio settles its configuration when its first header is read, partly from the macros of the
// standard library: with no standard header read before it, it takes other branches (its
// aligned allocations among them) than in the units where one was. Two units built with two
// configurations then share inline functions of one name and different bodies: memory that one
// allocates is freed by the other with the wrong routine. This header reads a standard header
// and sets Asio's options first, so that every unit sees the same Asio.
#pragma once

#include <version>  // the standard library's configuration macros, before Asio reads them

#ifndef BOOST_ASIO_NO_DEPRECATED
#define BOOST_ASIO_NO_DEPRECATED
#endif

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/system/error_code.hpp>

namespace asio {
using namespace boost::asio;  // NOLINT: the one alias of Boost's namespace
using error_code = boost::system::error_code;
}  // namespace asio
