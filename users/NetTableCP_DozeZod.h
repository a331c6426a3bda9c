// The users base's stored layout of the DozeZod accounts ("DozeZod", TNetDozeZodUTI), written by
// the build from the products' common schema, common/TableCP_DozeZod.schema:
//
//   TypeNetDozeZodUTI (45)              Ident u32, Email string, MotDePasse 28 raw bytes,
//                                       Guid string, Etat 1 byte, Details string
//
// Every account read has Synchronise true.
#pragma once

#include "users/NetTableCP_DozeZod.schema.h"
