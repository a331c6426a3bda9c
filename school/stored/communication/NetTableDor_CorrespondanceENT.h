// The stored layouts of the digital workspace's identifiers (stored name "CORRESPONDANCEENT", table
// TXiCorrespondanceENT, in a file ".ENT" of its own in the older bases that had one), their choice
// and instantiator, written by the build from
// school/tables/communication/TableDor_CorrespondanceENT.schema (its generated
// NetTableDor_CorrespondanceENT.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetCorrespondanceENT: IdentVELTRAC (the ciphered login, 68 bytes, copied as it stands).
// TypeNetCorrespondanceENTVLTAvantDorvan: the same with IdentENT as TypeChaineCourte255 at 73,
// then 3 bytes.
// TypeNetCorrespondanceENTVLTAvant11_0_0 (aligned): the login in clear at 4 (counted ANSI string of
// 35), IdentENT at 41 (counted ANSI string of 255). The clear login is
// ciphered as soon as it is read and is never kept, traced or shown.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.enregistrement.h"
#include "school/stored/communication/NetTableDor_CorrespondanceENT.schema.h"
