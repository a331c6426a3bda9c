#include "school/tables/communication/TableDor_RapportDImport.h"

#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

TXiRapportDImport::TXiRapportDImport(TXiFichierExterne* AFichiersExternes) : FFichiersExternes(AFichiersExternes) {}

void TXiRapportDImport::DeclarerReferences() {
  TXiRapportDImport_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
}

Cardinal TXiRapportDImport::GetNumeroParLibelle(const String& ALibelle) const {
  return NumeroDeChamp(FIndexLibelle, &TypeRapportDImport::Libelle, ALibelle);
}

bool TXiRapportDImport::FichierRapportExiste(Cardinal ANumero) const {
  TypeRapportDImport L{};
  if (!FFichiersExternes || !LireArticle(ANumero, L) || L.NumeroFichierExterne == 0) return false;
  const String Nom = FFichiersExternes->GetNomFichier(L.NumeroFichierExterne);
  return !Nom.empty() && FFichiersExternes->ExisteFichier(cGenreFichierRapportDImport, Nom);
}

}  // namespace qv
