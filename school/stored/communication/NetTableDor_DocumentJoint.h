// The teachers' attached documents' stored layouts (stored name "DOCUMENTJOINT", table
// TXiDocumentJoint, in a file ".DOJ" of its own in this product's bases below 11) and their
// instantiator, written by the build from school/tables/communication/TableDor_DocumentJoint.schema (its
// generated NetTableDor_DocumentJoint.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetDocumentJoint: IdentProfesseur (required), LienExterne (TypeNetLienExterne, 14 bytes:
// NatureDocument on two bytes, LibellePublie, AdressePhysique, IdentFichierExterne, which may be
// 0). TypeNetDocumentJointVLTAvant12_0_0: AdressePhysique a TypeChaineCourte255.
// TypeNetDocumentJointVLTAvant11_0_0 (aligned): AdressePhysique an ANSI string of 255, Checksum an
// ANSI string of 32. It has no external file: once a file document is created, its label takes the
// extension of its physical address and an external file of genre 1 is made under the teacher's
// folder with the stored size and checksum. A relative name that would leave the genre's root gets
// no file (journalled); any failure leaves the document as read.
// A kind outside the enumeration is an error of the record, which reads as a URL. A physical
// address read from a base is a label only: nothing here opens it.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_DocumentJoint.enregistrement.h"
#include "school/stored/communication/NetTableDor_DocumentJoint.schema.h"

namespace qv {

// The extension of a physical address: from its last "." that follows any "\" or ":", the dot
// included; empty when there is none.
String ExtensionAdressePhysique(StringView AAdresse);

// The stored link of a document (the teachers' and the establishment's) and back: the kind checked
// on reading, the file a reference that may be 0 (AIdentArticle names the document in the
// journal).
void LienExterneNetEnXi(const TNetXiDor& ATable, const TypeNetLienExterne& ANet, Cardinal AIdentArticle,
                        TypeLienExterne& AXi, TRef<IErreur>& AErreur);
void LienExterneXiEnNet(const TNetXiDor& ATable, const TypeLienExterne& AXi, TypeNetLienExterne& ANet,
                        TRef<IErreur>& AErreur);

}  // namespace qv
