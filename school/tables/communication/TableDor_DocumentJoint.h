// The teachers' attached documents: a link to a URL or to an external file, each published
// label once per teacher. The records, TXiDocumentJoint_Base with its tables, indexes and
// references come from TableDor_DocumentJoint.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_DocumentJoint.schema.h"

namespace qv {

// A file link, both texts empty, no file.
void InitialiserLienExterne(TypeLienExterne& ALien);
inline bool EstFichier(const TypeLienExterne& ALien) { return ALien.NatureDocument == DJ_Fichier; }

class TXiDocumentJoint : public TXiDocumentJoint_Base {
  QV_CLASSE(TXiDocumentJoint)
 public:
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

  // In order of published label.
  TCardinalDynArray NumerosDocumentsDeProfesseur(Cardinal ANumeroProfesseur) const {
    return ListeNumerosDeChamp(FIndexProfesseurLibelle, &TypeDocumentJoint::NumeroProfesseur, ANumeroProfesseur);
  }
  // The teacher's ident in decimal and "\": the folder of the teacher's files. An unknown
  // teacher raises EExceptionArticleInexistant.
  String GetSousRepertoireProfesseur(Cardinal ANumeroProfesseur) const;
  static bool EstFichier(const TypeDocumentJoint& ADocument) { return qv::EstFichier(ADocument.LienExterne); }
};

}  // namespace qv
