#include "http/TraductionsHttp.h"

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/objets/Mathematique.h"
#include "core/objets/TypeGenreEspace.h"
#include "http/OutilsHttp.h"
#include "http/ReponseHttp.h"

namespace qv {

#define QV_TRADUCTION(ID, GROUPE, NOM, TEXTE) QV_RESOURCESTRING(STraduction_##ID, TEXTE)
#include "http/TraductionsAdministration.inc"
#undef QV_TRADUCTION

namespace {

struct TEntreeTraduction {
  const char16_t* Cle;
  const TResourceString* Texte;
};

constexpr TEntreeTraduction KTraductions[] = {
#define QV_TRADUCTION(ID, GROUPE, NOM, TEXTE) {u"" #GROUPE "." #NOM, &STraduction_##ID},
#include "http/TraductionsAdministration.inc"
#undef QV_TRADUCTION
};
constexpr size_t KNombreCommunes = 21;  // "liste" and "treeview", first in the table

}  // namespace

String TGestionnaireTraductionHttp::EchapperTexte(StringView ATexte) {
  return RemplacerTexte(RemplacerTexte(RemplacerTexte(String(ATexte), u"\r\n", u"<br>"), u"\"", u"\\\""), u"\\\\\"", u"\\\"");
}

void TGestionnaireTraductionHttp::Ajouter(StringView ACle, StringView ATexte) {
  FPage += u"GTraductions.add(\"" + String(ACle) + u"\", \"" + EchapperTexte(ATexte) + u"\");\r\n";
}

void TGestionnaireTraductionHttp::AjouterTextesCommuns() {
  for (size_t I = 0; I < KNombreCommunes; ++I) Ajouter(KTraductions[I].Cle, Texte(*KTraductions[I].Texte));
}

void TVltGestionnaireTraductionAdminServeur::Calculer() {
  FPage.clear();
  AjouterTextesCommuns();
  for (size_t I = KNombreCommunes; I < std::size(KTraductions); ++I) Ajouter(KTraductions[I].Cle, Texte(*KTraductions[I].Texte));
  FValeurs.Valeur = std::move(FPage);
  FValeurs.CRC32 = IntToStr(TMethodesMathematique::Crc32(FValeurs.Valeur));
  FValeurs.Calcule = true;
  FPage.clear();
}

String TVltGestionnaireTraductionAdminServeur::GetPage(Byte AEspace) {
  if (AEspace != Administration_Serveur) return {};
  if (!FValeurs.Calcule) Calculer();
  return FValeurs.Valeur;
}

String TVltGestionnaireTraductionAdminServeur::GetCRC32(Byte AEspace) {
  if (AEspace != Administration_Serveur) return {};
  if (!FValeurs.Calcule) Calculer();
  return FValeurs.CRC32;
}

Boolean TFiltreRequeteFichierTraduction::EstConcernePar(StringView AUrl) {
  const TStringDynArray Morceaux = DecouperEnTableau(AUrl, u"/", -1);
  return Morceaux.size() == 3 && Morceaux[2] == u"traductions.js" && Morceaux[1].starts_with(u"E_") &&
         Morceaux[1].find(u"_C_") != String::npos;
}

void TTraitementRequeteFichierTraduction::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                          TReponseHttp& AReponse) {
  String Chemin, Nom, Crc;
  Byte Espace = 0;
  if (!PreparerReponse(AConnexion, AFlag, AReponse, Chemin, Nom, Crc, Espace)) return;
  String Corps;
  if (FGestionnaireTraductionHttp && FGestionnaireTraductionHttp->GetCRC32(Espace) == Crc)
    Corps = FGestionnaireTraductionHttp->GetPage(Espace);
  if (Corps.empty()) {
    AReponse.NotFound();
    return;
  }
  AReponse.Corps = std::move(Corps);
  CompleterReponse(AConnexion, Chemin, Nom, AReponse);
}

}  // namespace qv
