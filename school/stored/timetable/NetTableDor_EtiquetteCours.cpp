#include "school/stored/timetable/NetTableDor_EtiquetteCours.h"

#include <iterator>

#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

namespace {

// The built-in labels' texts, by origin (OCEC_Pre_AbsProfMotifAdmn first); the texts for groups
// and class parts stay empty.
struct TLigneEtiquettePredefinie {
  const char16_t* Raison;
  const char16_t* Professeur;
  const char16_t* Classe;
  const char16_t* Salle;
  const char16_t* Code;
};
constexpr TLigneEtiquettePredefinie CEtiquettesPredefinies[] = {
    {u"motif administratif", u"Abs administrative", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif personnel", u"Abs personnelle", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif accompagnateur", u"Accompagnement", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"Absence de classe", u"Classe absente", u"Absente", u"Classe absente", u"AB"},
    {u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"CC"},
    {u"Annulation de séance", u"Cours annulé", u"Cours annulé", u"Cours annulé", u"CA"},
    {u"Déplacement de séance", u"Cours déplacé", u"Cours déplacé", u"Cours déplacé", u"DP"},
    {u"Création d'une séance", u"Exceptionnel", u"Exceptionnel", u"Exceptionnel", u"EX"},
    {u"Maintien de séance", u"Cours maintenu", u"Cours maintenu", u"Cours maintenu", u"MN"},
    {u"Modification de séance", u"Cours modifié", u"Cours modifié", u"Cours modifié", u"MD"},
    {u"Permanence", u"Permanence", u"Permanence", u"Permanence", u"PM"},
    {u"Remplacement", u"Remplacement", u"Remplacement", u"Remplacement", u"RP"},
    {u"Autres", u"?", u"?", u"?", u"?"},
    {u"Reporté", u"Reporté", u"Reporté", u"Reporté", u"RT"},
    {u"Report", u"Report", u"Report", u"Report", u"RT"},
    {u"Réservation de salle", u"Réservation de salle", u"Réservation de salle", u"Réservation de salle", u"RS"},
    {u"Changement de salle", u"Changement de salle", u"Changement de salle", u"Changement de salle", u"CS"},
};
static_assert(std::size(CEtiquettesPredefinies) == OCEC_Pre_ChangementSalle);

// The standard texts of the older labels, French and Italian, with their origin.
struct TTexteStandard {
  const char16_t* Francais;
  const char16_t* Italien;
  TypeOrigineCreationEtiquetteCours Origine;
};
constexpr TTexteStandard CTextesStandard[] = {
    {u"Absence", u"Assenza", OCEC_Utilisateur},
    {u"Cours annulé", u"Attività annullata", OCEC_Pre_Annule},
    {u"?", u"?", OCEC_Pre_ATraiter},
    {u"Maintenu", u"Mantenuta", OCEC_Pre_Maintenu},
    {u"Déplacé", u"Spostata", OCEC_Pre_Deplace},
    {u"Remplacement", u"Sostituzione", OCEC_Pre_Remplacement},
    {u"Exceptionnel", u"Straordinaria", OCEC_Pre_Exceptionnel},
    {u"Modifié", u"Modificata", OCEC_Pre_Modifie},
    {u"Permanence", u"Permanence", OCEC_Pre_Permanence},
};

// A user's label of that reason, its text for the genres a label shows (teachers, classes, rooms).
void EtiquetteUtilisateur(const String& ATexte, TypeEtiquetteCours& AEtiquette) {
  AEtiquette.OrigineCreation = OCEC_Utilisateur;
  AEtiquette.Raison = ATexte;
  for (const TypeGenreRessource G : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle}) AEtiquette.Libelles[G] = ATexte;
}

void AppliquerTextesPredefinis(TypeOrigineCreationEtiquetteCours AOrigine, TypeEtiquetteCours& AEtiquette) {
  const TypeTextesEtiquettePredefinie T = TextesEtiquettePredefinie(AOrigine);
  AEtiquette.OrigineCreation = AOrigine;
  AEtiquette.Raison = T.Raison;
  AEtiquette.Libelles[TypeGenreRessource::Professeur] = T.Professeur;
  AEtiquette.Libelles[TypeGenreRessource::Classe] = T.Classe;
  AEtiquette.Libelles[TypeGenreRessource::Salle] = T.Salle;
  AEtiquette.Code = T.Code;
}

// A record of no field set (out of the template below, which GCC 12 fails to compile with it).
void ViderEtiquette(TypeEtiquetteCours& AEtiquette) { AEtiquette = TypeEtiquetteCours(); }

// Both older layouts: the code, then the label recognised.
template <class TNet>
void ConvertirEtiquetteCoursAncienne(TNetXiDor& ATable, const TNet& ANet, TypeEtiquetteCours& AXi,
                                     TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  ViderEtiquette(AXi);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  const String Code = TexteCourtControle(ANet.Code, AErreur);
  const String Libelle = TexteCourtControle(ANet.Libelle, AErreur);
  AXi.Code = Code;
  if (!ReconnaitreEtiquetteStandard(Libelle, GetPaysCourant(), AXi)) ConstruireEtiquetteDepuisLibelle(Libelle, Code, AXi);
}

}  // namespace

TypeTextesEtiquettePredefinie TextesEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) {
  if (AOrigine < OCEC_Pre_AbsProfMotifAdmn || AOrigine > OCEC_Pre_ChangementSalle) return {};
  const TLigneEtiquettePredefinie& L = CEtiquettesPredefinies[AOrigine - OCEC_Pre_AbsProfMotifAdmn];
  return {L.Raison, L.Professeur, L.Classe, L.Salle, L.Code};
}

bool ReconnaitreEtiquetteStandard(const String& ATexte, Byte APays, TypeEtiquetteCours& AEtiquette) {
  EtiquetteUtilisateur(ATexte, AEtiquette);
  for (const TTexteStandard& T : CTextesStandard) {
    if (ATexte != (APays == 1 ? T.Italien : T.Francais)) continue;
    if (T.Origine != OCEC_Utilisateur) AppliquerTextesPredefinis(T.Origine, AEtiquette);
    return true;
  }
  return false;
}

void ConstruireEtiquetteDepuisLibelle(const String& ATexte, const String& ACode, TypeEtiquetteCours& AEtiquette) {
  EtiquetteUtilisateur(ATexte, AEtiquette);
  AEtiquette.Code = ACode;
  for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationEtiquetteCours>(O);
    if (ComparerTextes(ATexte, TextesEtiquettePredefinie(Origine).Raison, STX_SansCasse) != 0) continue;
    AppliquerTextesPredefinis(Origine, AEtiquette);
    return;
  }
}

void TNetEtiquetteCours::ConvertirNetEnXi(const TypeNetEtiquetteCours& ANet, TypeEtiquetteCours& AXi,
                                          TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = ANet.OrigineCreation <= OCEC_Pre_ChangementSalle
                            ? static_cast<TypeOrigineCreationEtiquetteCours>(ANet.OrigineCreation)
                            : OCEC_Utilisateur;
}

void TNetEtiquetteCours::ConvertirXiEnNet(const TypeEtiquetteCours& AXi, TypeNetEtiquetteCours& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.OrigineCreation = AXi.OrigineCreation;
}

TCardinalDynArray EtiquettesCoursReconnues(const TXiEtiquetteCours& ATable, Byte APays) {
  TCardinalDynArray R;
  for (const Cardinal N : ATable.ListeNumeros()) {
    const TypeEtiquetteCours E = ATable.Lire(N);
    TypeEtiquetteCours Essai{};
    if (E.OrigineCreation == OCEC_Utilisateur && ReconnaitreEtiquetteStandard(E.Raison, APays, Essai)) R.push_back(N);
  }
  return R;
}

// The seventeen built-in labels: each the label of its origin, else the one of its reason, else
// (not on a read-only base) one created through the conversion services with the origin's reason,
// code and texts for teachers, classes and rooms. A label found by its origin under another
// reason gets the built-in reason back (not on a read-only base). Every label found or created is
// protected against deletion; a refused service call is journalled and the next origin goes on.
void TGestionnaireArticlesInitiauxEtiquetteCours::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiEtiquetteCours* Table = BaseXiDor().Table<TXiEtiquetteCours>();
  if (!Table) return;
  static constexpr const char16_t* Lieu = u"TGestionnaireArticlesInitiauxEtiquetteCours";
  for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationEtiquetteCours>(O);
    const String Raison = TextesEtiquettePredefinie(Origine).Raison;
    Cardinal Numero = Table->ChercherEtiquettePredefinie(Origine);
    if (Numero != 0) {
      if (!ALectureSeule && Table->RaisonDe(Numero) != Raison)
        CreerParServices(Lieu, [&](IServicesConversionNet& S, TBaseXi* B) {
          S.ModifierRaisonEtiquetteCours(B, Numero, Raison);
          return Numero;
        });
    } else {
      Numero = Table->ChercherParRaison(Raison);
      if (Numero == 0 && !ALectureSeule)
        Numero = CreerParServices(Lieu, [&](IServicesConversionNet& S, TBaseXi* B) {
          TypeEtiquetteCours E;
          Table->InitialiserContenu(E);
          AppliquerTextesPredefinis(Origine, E);
          return S.CreerEtiquetteCours(B, E);
        });
    }
    if (Numero != 0) Table->ProtegerContreSuppression(Numero);
  }
}

QV_CONVERSIONS_EtiquetteCours

QV_INSTANCIATEUR_NET_DOR(ETIQUETTECOURS, &TInstanciateurEtiquetteCours::Instancier)

}  // namespace qv
