// The users base's stored layout of the DozeZod accounts ("DozeZod", TNetDozeZodUTI), written by
// the build from the products' common schema, common/TableCP_DozeZod.schema (its generated
// users/NetTableCP_DozeZod.schema.h lists the layout with its size and offsets): Email, Guid and
// Details are strings, MotDePasse 28 raw bytes, Etat one byte.
//
// Every account read has Synchronise true.
#pragma once

#include "users/NetTableCP_DozeZod.schema.h"
