/*
 * Resets external links and derives a teacher's folder name from the ident in the teachers' table.
 */
#include "school/tables/communication/TableDor_DocumentJoint.h"

#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void InitialiserLienExterne(TypeLienExterne& ALien) {
  ALien = TypeLienExterne{};
  ALien.NatureDocument = DJ_Fichier;
}

String TXiDocumentJoint::GetSousRepertoireProfesseur(Cardinal ANumeroProfesseur) const {
  // Ident 42 gives "42\"; decimal digits are ASCII, so copying char by char is exact.
  const std::string LIdent = std::to_string(FProfesseurs->Lire(ANumeroProfesseur).Ident);
  return String(LIdent.begin(), LIdent.end()) + u"\\";
}

}  // namespace qv
