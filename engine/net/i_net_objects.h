// The interfaces of the network module's objects as the engine core's net factory hands them out.
#pragma once

#include "engine/net/i_socket.h"
#include "engine/net/i_socket_address.h"
#include "engine/net/i_socket_client.h"
#include "engine/net/i_socket_packet.h"
#include "engine/net/i_socket_server.h"
