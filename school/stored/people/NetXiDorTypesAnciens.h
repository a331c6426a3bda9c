// The conversions of the older stored layouts of three tables (places, establishments held in
// the base, generic families), read only, into the current in-memory records. The layouts are
// written from the tables' schemas: NetTableVlt_Lieu.h, NetTableDor_EtablissementBase.h,
// NetTableDor_FamilleGenerique.h, each declaring its layouts' ConvertirNetEnXi, which
// NetXiDorTypesAnciens.cpp defines: each clears AErreur, copies the fields both records have,
// turns the older texts into strings and each referenced ident into its article's number (ident
// 0 is no reference, number 0); a failed lookup leaves 0 and is reported in AErreur. Fields the
// older layout lacks stay empty. The generic families' conversions do nothing with mode 2.
//
// A short text of width W is a length byte then W - 1 single-byte (Windows-1252) characters; it
// has no type information of its own, so the field-by-field form writes it as one buffer of its
// width. A TypeChaineCourteN is its 16-bit length then N UTF-16 units (store/Type_ChaineCourte.h).
// In the raw form the whole record is one buffer of the layout's size; a layout that holds
// strings is only met in files written field by field.
#pragma once

#include "school/stored/people/NetTableDor_EtablissementBase.h"
#include "school/stored/people/NetTableDor_FamilleGenerique.h"
#include "school/stored/people/NetTableVlt_Lieu.h"

