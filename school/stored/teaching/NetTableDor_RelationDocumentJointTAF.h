// The homework book's attached documents' stored layouts (stored name "RELATIONDOCUMENTJOINTTAF",
// table TXiRelationDocumentJointTAF; its own file ".RDT" in this product's bases below 11; from
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases) and its instantiator, written by the build from
// school/tables/teaching/TableDor_RelationDocumentJointTAF.schema (its generated
// NetTableDor_RelationDocumentJointTAF.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationDocumentJointTAF: IdentDocumentJoint (required), GenreElementCDT (byte),
// IdentElementCDT (required, a lesson content or a homework by the genre). A genre beyond the
// homework is the error "ElementCDT inexistant" and 0, both ways. This product's older layouts (16
// bytes each, below 11 and from 11 below 20): IdentDocumentJoint (required), IdentCahierDeTexte
// (required). A document with a homework is joined to the homework; else to the entry's first
// lesson content, created (with the lesson contents' defaults) when the entry has none; a refused
// creation is journalled and leaves the element 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationDocumentJointTAF.schema.h"
