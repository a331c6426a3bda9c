#include "school/tables/communication/TableDor_RapportDImport.h"

#include "core/base/Chaines.h"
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

Cardinal TXiRapportDImport::GetNumeroParLibelleEtCreateur(const String& ALibelle, Cardinal ACreateur) const {
  for (Cardinal Numero : ListeNumerosDeChamp(FIndexLibelle, &TypeRapportDImport::Libelle, ALibelle)) {
    TypeRapportDImport R{};
    if (LireArticle(Numero, R) && R.Createur == ACreateur) return Numero;
  }
  return 0;
}

String TXiRapportDImport::NomFichierExterneLibre(const String& ALibelle) const {
  String Nom = NomFichierExterne(ALibelle);
  if (!FFichiersExternes) return Nom;
  for (Cardinal N = 2; N <= NombreArticles() + 2 && FFichiersExternes->ExisteFichier(cGenreFichierRapportDImport, Nom); ++N)
    Nom = ALibelle + u" (" + IntToStr(N) + u").xml";
  return Nom;
}

bool TXiRapportDImport::FichierRapportExiste(Cardinal ANumero) const {
  TypeRapportDImport L{};
  if (!FFichiersExternes || !LireArticle(ANumero, L) || L.NumeroFichierExterne == 0) return false;
  const String Nom = FFichiersExternes->GetNomFichier(L.NumeroFichierExterne);
  return !Nom.empty() && FFichiersExternes->ExisteFichier(cGenreFichierRapportDImport, Nom);
}

}  // namespace qv
