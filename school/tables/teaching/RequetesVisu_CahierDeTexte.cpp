#include "school/tables/teaching/RequetesVisu_CahierDeTexte.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/EntiteHtml.h"
#include "core/base/Exception.h"
#include "core/base/RoutinesTexte.h"
#include "core/objets/Calendrier.h"
#include "core/base/Format.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"

namespace qv {

namespace {
bool LireContenu(TXiContenuDeCours* AContenus, Cardinal ANumero, TypeContenuDeCours& AContenu) {
  return AContenus && ANumero != 0 && AContenus->LireSiExiste(ANumero, AContenu);
}
String TexteAffiche(const String& ATexte, bool AEnTexteBrut) {
  if (!AEnTexteBrut || ATexte.empty()) return ATexte;
  return String(Trim(TRequetesVisuCahierDeTexte::TexteBrutDeHtml(ATexte)));
}
}  // namespace

String TRequetesVisuCahierDeTexte::GetTitreContenuDeCours(Cardinal ANumero) const {
  TypeContenuDeCours C{};
  return LireContenu(FContenus, ANumero, C) ? C.Titre : String();
}

String TRequetesVisuCahierDeTexte::GetLibelleContenuDeCours(Cardinal ANumero, bool AEnTexteBrut) const {
  TypeContenuDeCours C{};
  return LireContenu(FContenus, ANumero, C) ? TexteAffiche(C.Libelle, AEnTexteBrut) : String();
}

String TRequetesVisuCahierDeTexte::GetCategorieContenuDeCours(Cardinal ANumero) const {
  TypeContenuDeCours C{};
  if (!LireContenu(FContenus, ANumero, C) || !FCategories) return {};
  return FCategories->GetLibelle(C.NumeroCategorie);
}

bool TRequetesVisuCahierDeTexte::LireTravailAFaire(Cardinal ANumero, TDateTime& ADate, String& ALibelle) const {
  TypeTravailAFaire T{};
  if (!FTravaux || ANumero == 0 || !FTravaux->LireSiExiste(ANumero, T)) return false;
  ADate = T.Date;
  ALibelle = T.Libelle;
  return true;
}

String TRequetesVisuCahierDeTexte::GetLibelleTravailAFaire(Cardinal ANumero, bool AEnTexteBrut) const {
  TDateTime Date = 0;
  String Libelle;
  return LireTravailAFaire(ANumero, Date, Libelle) ? TexteAffiche(Libelle, AEnTexteBrut) : String();
}

String TRequetesVisuCahierDeTexte::GetDateTravailAFaire(Cardinal ANumero, bool ANomsLongs) const {
  TDateTime Date = 0;
  String Libelle;
  return LireTravailAFaire(ANumero, Date, Libelle) ? ChaineDateTravailAFaire(Date, ANomsLongs) : String();
}

String TRequetesVisuCahierDeTexte::ChaineDateTravailAFaire(TDateTime ADate, bool ANomsLongs) {
  if (!(ADate > 0)) return {};
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ADate, Annee, Mois, Jour);
  return TMethodesCalendrier::JourSemaineToStr(TParametresGrille::JourDeSemaine(ADate), ANomsLongs) + u" " +
         Format(u"%d", {Jour}) + u" " + TMethodesCalendrier::StrNumeroMoisEnFrancais(Mois, ANomsLongs, false);
}

String TRequetesVisuCahierDeTexte::TexteBrutDeHtml(StringView ATexte) {
  if (ATexte.find_first_of(u"<>") == StringView::npos) return String(ATexte);
  String SansBR(ATexte);
  for (std::size_t I = SansBR.find(u"<br>"); I != String::npos; I = SansBR.find(u"<br>", I)) SansBR.erase(I, 4);
  String Texte;
  bool Copier = true;
  for (char16_t C : SansBR) {
    if (C == u'<') Copier = false;
    else if (C == u'>') Copier = true;
    else if (Copier) Texte += C;
  }
  try {
    Texte = DecoderEntites(Texte, EntitesHtml(), false);
  } catch (const EConvertError&) {
    // A malformed entity: the text stays undecoded.
  }
  for (char16_t& C : Texte)
    if (C == u'\u00A0') C = u' ';
  return Texte;
}

// The school base's homework-book texts: the lesson contents, their categories and the homework.
template <>
TRequetesVisuCahierDeTexte* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCahierDeTexte>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCahierDeTexte>(
      nullptr, Table<TXiCategorieCahierDeTexte>(), Table<TXiContenuDeCours>(), Table<TXiTravailAFaire>(), nullptr,
      nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, Requetes<TRequetesPlaces>(), Requetes<TRequetesVisuPersonnel>(),
      Requetes<TRequetesVisuInspecteurPedagogique>()));
}

}  // namespace qv
