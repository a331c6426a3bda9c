/*
 * Converts functional rights between a set of numbered elements, the bytes stored with a group,
 * and a record with named fields. Reading a group turns its bytes into a set, masks it by the
 * group's kind and then makes the record; writing goes from record to set to bytes. Sets from
 * older bases are first renumbered by version. Week counts take several elements each and depend
 * on the school year's dates, which are shared by the process and must be set before encoding or
 * decoding. The last part answers questions about the person logged in, partly through callbacks
 * that are registered separately.
 */
#include "users/VltDroitFonctionnel.h"

#include <bit>
#include <cmath>
#include <initializer_list>

#include "core/base/Collation.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

// ---- The set --------------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::Intervalle(Byte ADebut, Byte AFin) {
  TypeEnsembleDroitsFonctionnels E;
  // The counter is wider than a Byte because AFin may be 255: a Byte would wrap to 0 and the loop
  // would not end. ADebut above AFin gives the empty set.
  for (Integer I = ADebut; I <= AFin; ++I) E.Inclure(Byte(I));
  return E;
}

// Accepts an array of any length: missing bytes count as absent rights and bytes past TailleOctets
// are ignored.
TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::DeOctets(const TBytes& ADroits) {
  TypeEnsembleDroitsFonctionnels E;
  const size_t N = std::min<size_t>(ADroits.size(), TailleOctets);
  for (size_t I = 0; I < N; ++I) E.FOctets[I] = ADroits[I];
  return E;
}

// The result has the full size of the set, even when the set was read from a shorter array.
TBytes TypeEnsembleDroitsFonctionnels::EnOctets() const { return TBytes(FOctets.begin(), FOctets.end()); }

bool TypeEnsembleDroitsFonctionnels::EstVide() const {
  for (Byte O : FOctets)
    if (O) return false;
  return true;
}

Integer TypeEnsembleDroitsFonctionnels::Nombre() const {
  Integer N = 0;
  for (Byte O : FOctets) N += std::popcount(unsigned(O));
  return N;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator+(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] | B.FOctets[I];
  return R;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator*(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] & B.FOctets[I];
  return R;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator-(const TypeEnsembleDroitsFonctionnels& B) const {
  TypeEnsembleDroitsFonctionnels R;
  // The complement is computed as an int, so it is cut back to a Byte before the intersection.
  for (Integer I = 0; I < TailleOctets; ++I) R.FOctets[I] = FOctets[I] & Byte(~B.FOctets[I]);
  return R;
}

// ---- Masks ----------------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels MasqueDroitsModification() {
  // Elements 140 to 176 belong to both masks. Elements 220 to 235 do not belong to this one, so
  // the week counts, held in 223 to 234, disappear from a set masked with it.
  return TypeEnsembleDroitsFonctionnels::Intervalle(1, 108) + TypeEnsembleDroitsFonctionnels::Intervalle(140, 176);
}

TypeEnsembleDroitsFonctionnels MasqueDroitsConsultation() {
  return TypeEnsembleDroitsFonctionnels::Intervalle(140, 176) + TypeEnsembleDroitsFonctionnels::Intervalle(220, 235);
}

// Element 0 is left out. The set goes beyond both masks, so a reader still has to apply the mask
// of the group's kind.
TypeEnsembleDroitsFonctionnels EnsembleDroitsParDefaut() { return TypeEnsembleDroitsFonctionnels::Intervalle(1, 255); }

TypeEnsembleDroitsFonctionnels MasqueDroitsDeGenreAutorisation(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_ModifRestreinte:
    case TypeGenreAutorisation::GA_Consult: return MasqueDroitsConsultation();
    default: return MasqueDroitsModification();
  }
}

// ---- Week counts ----------------------------------------------------------------------------

namespace {

// While no dates are set, the number of weeks is 0 and both counts encode to nothing and decode to
// 0.
std::optional<TypeDatesAnneeScolaire> GDatesAnneeScolaireDroits;

// Each count takes six consecutive elements, one per binary weight: 223 to 228 for the first, 229
// to 234 for the second. The two ranges touch, so a seventh weight would make them overlap.
constexpr Byte CPremierElementNbSemainesAvant = 223;
constexpr Byte CPremierElementNbSemainesApres = 229;
constexpr Integer CNombrePoidsNbSemaines = 6;  // weights 1 to 32

TypeEnsembleDroitsFonctionnels CoderNbSemaines(Cardinal ANbSemaines, Byte APremierElement) {
  TypeEnsembleDroitsFonctionnels E;
  // A count longer than the school year is not cut down but dropped, which reads back as no count.
  if (Int64(ANbSemaines) > NbSemainesAnneeScolaire(false)) return E;
  // Greedy on the weights 32 down to 2, then a remaining 1; a count above 63 keeps only what
  // those weights can hold.
  Cardinal N = ANbSemaines;
  // For 37 with the first element 223: weight 32 adds 228 and leaves 5, weight 4 adds 225 and
  // leaves 1, and the last step adds 223.
  for (Integer Rang = CNombrePoidsNbSemaines - 1; Rang >= 1 && N > 1; --Rang) {
    const Cardinal Poids = Cardinal(1) << Rang;
    if (N >= Poids) {
      E.Inclure(Byte(APremierElement + Rang));
      // Below 64 the remainder equals a subtraction. Above, it discards whole multiples of the
      // weight: 70 leaves 6 after weight 32 and is stored as 32 + 4 + 2 = 38.
      N %= Poids;
    }
  }
  if (N == 1) E.Inclure(APremierElement);
  return E;
}

// Inverse of CoderNbSemaines for counts up to 63. The sum is not checked against the school year
// here; the two decoders do that.
Cardinal SommeNbSemaines(const TypeEnsembleDroitsFonctionnels& AEnsemble, Byte APremierElement) {
  Cardinal S = 0;
  for (Integer Rang = 0; Rang < CNombrePoidsNbSemaines; ++Rang)
    if (AEnsemble.Contient(Byte(APremierElement + Rang))) S += Cardinal(1) << Rang;
  return S;
}

}  // namespace

void SetDatesAnneeScolaireCourante(const std::optional<TypeDatesAnneeScolaire>& ADates) {
  GDatesAnneeScolaireDroits = ADates;
}

std::optional<TypeDatesAnneeScolaire> GetDatesAnneeScolaireCourante() { return GDatesAnneeScolaireDroits; }

Int64 NbSemainesAnneeScolaire(bool ADecodage) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const TypeDatesAnneeScolaire& D = *GDatesAnneeScolaireDroits;
  // Only decoding treats dates in reverse order as a year of no weeks.
  if (ADecodage && D.DerniereDate < D.PremierJourPremiereSemaine) return 0;
  const double Jours = std::trunc(D.DerniereDate - D.PremierJourPremiereSemaine);
  // Converting a non-finite or huge double to Int64 is undefined, so such differences are rejected
  // first.
  if (!std::isfinite(Jours) || std::fabs(Jours) > 1e12) return 0;
  // A started week counts as a whole one: 0 to 6 days give 1 week, 7 days give 2.
  return Int64(Jours) / 7 + 1;
}

TypeEnsembleDroitsFonctionnels CoderNbSemainesAvant(Cardinal ANbSemaines) {
  return CoderNbSemaines(ANbSemaines, CPremierElementNbSemainesAvant);
}

TypeEnsembleDroitsFonctionnels CoderNbSemainesApres(Cardinal ANbSemaines) {
  return CoderNbSemaines(ANbSemaines, CPremierElementNbSemainesApres);
}

Cardinal DecoderNbSemainesAvant(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const Cardinal S = SommeNbSemaines(AEnsemble, CPremierElementNbSemainesAvant);
  // A sum longer than the year is discarded: with a year of 40 weeks, elements for 32 + 8 + 1 = 41
  // give 0.
  return NbSemainesAnneeScolaire(true) < Int64(S) ? 0 : S;
}

Cardinal DecoderNbSemainesApres(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  if (!GDatesAnneeScolaireDroits) return 0;
  const Cardinal S = SommeNbSemaines(AEnsemble, CPremierElementNbSemainesApres);
  // Differs from DecoderNbSemainesAvant in its fallback: a sum longer than the year gives 1 here,
  // while missing dates still give 0.
  return NbSemainesAnneeScolaire(true) < Int64(S) ? 1 : S;
}

// ---- Record and set -------------------------------------------------------------------------

TypeEnsembleDroitsFonctionnels DroitsFonctionnelsEnEnsemble(const TypeDroitsFonctionnels& ADroits) {
  TypeEnsembleDroitsFonctionnels E;
// The field list calls one of three macros for each field. Fields of the first sort are tied to
// one element; the two other sorts expand to nothing here.
#define QV_DROIT_VERS_ENSEMBLE(Nom, Element) \
  if (ADroits.Nom) E.Inclure(Element);
#define QV_DROIT_IGNORE(Nom)
  // Both conversions expand this same list, so a field has the same element in each direction.
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_DROIT_VERS_ENSEMBLE, QV_DROIT_IGNORE, QV_DROIT_IGNORE)
#undef QV_DROIT_VERS_ENSEMBLE
  E += CoderNbSemainesAvant(ADroits.NbSemainesAvantConsult);
  // A count needs up to six elements, so it cannot go through the list and is added apart, as is
  // its counterpart.
  E += CoderNbSemainesApres(ADroits.NbSemainesApresConsult);
  return E;
}

// Elements that have no field and belong to no week count are lost here, so going from set to
// record and back does not always give the same set.
TypeDroitsFonctionnels EnsembleEnDroitsFonctionnels(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  TypeDroitsFonctionnels D;
#define QV_DROIT_DEPUIS_ENSEMBLE(Nom, Element) D.Nom = AEnsemble.Contient(Element);
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_DROIT_DEPUIS_ENSEMBLE, QV_DROIT_IGNORE, QV_DROIT_IGNORE)
#undef QV_DROIT_DEPUIS_ENSEMBLE
#undef QV_DROIT_IGNORE
  D.NbSemainesAvantConsult = DecoderNbSemainesAvant(AEnsemble);
  D.NbSemainesApresConsult = DecoderNbSemainesApres(AEnsemble);
  return D;
}

// ---- Default rights and built-in groups -----------------------------------------------------

TBytes DroitsParDefaut() { return EnsembleDroitsParDefaut().EnOctets(); }

std::vector<TypeGroupeUtilisateursInitialVLT> GroupesUtilisateursInitiauxVLT() {
  // This group starts with all rights and has some removed, while the others start from a new
  // record and have some added. The full set holds all the week elements, a sum of 63, so for a
  // year of 45 weeks the counts decode to 0 and 1. The result thus depends on the dates set at the
  // time of the call.
  TypeDroitsFonctionnels Cpe = EnsembleEnDroitsFonctionnels(EnsembleDroitsParDefaut());
  Cpe.AccesCahierDeTexte = Cpe.SaisieCahierDeTexte = Cpe.AccesRecapCahierDeTexte = false;
  Cpe.AccesAbsenceProfesseur = Cpe.AccesEmploiDuTempsProfesseur = Cpe.ModifProfilProfesseur = false;
  Cpe.SaisieDeNotes = Cpe.ModifParametrageBulletin = Cpe.SuspensionImport = Cpe.AccesSuiviPluriAnnuel = false;

  TypeDroitsFonctionnels Surveillants;
  Surveillants.SaisieAbsence = Surveillants.AccesTouteAbsence = Surveillants.AccesStatistiqueAbsClasse = true;

  // What the guidance counsellors and the social workers share.
  TypeDroitsFonctionnels Social;
  Social.AccesPublipostageVS = Social.AccesFicheEleve = Social.AccesNoteResultat = Social.AccesReleve = true;
  Social.AccesBilanAnnuel = Social.AccesFicheBrevet = Social.AccesBulletinEleve = Social.AccesTouteAbsence = true;
  Social.AccesStatistiqueAbsClasse = Social.AccesDossierEleve = true;

  // Copied before its own rights are added: a right added to Social above also reaches this group,
  // but nothing added here goes back to Social.
  TypeDroitsFonctionnels Orientation = Social;
  Orientation.ModifSimulation = Orientation.EnvoiSMSAutoriseVS = Orientation.SaisieOrientation = true;
  Orientation.AccesOrientation = Orientation.AccesStatOrientation = true;

  TypeDroitsFonctionnels Infirmerie;
  Infirmerie.AccesPhotoEleve = Infirmerie.AccesFicheEleve = Infirmerie.AccesSuiviAdministratif = true;
  Infirmerie.AccesDossierEleve = Infirmerie.AccesDossierEleveInfirmerie = Infirmerie.AccesDossierEleveDispense = true;

  TypeDroitsFonctionnels Conseil;
  Conseil.AccesConseilDeClasseBulletin = Conseil.AccesConseilDeClasseSaisieAppGenBulletin = true;
  Conseil.AccesConseilDeClasseSaisieAppProfesseur = Conseil.AccesConseilDeClasseReleveDeNote = true;
  Conseil.AccesConseilDeClasseResultatGraphe = Conseil.AccesConseilDeClasseSuiviPluriAnnuel = true;
  Conseil.AccesConseilDeClasseOrientation = Conseil.AccesConseilDeClasseDossierVieScolaire = true;
  Conseil.AccesConseilDeClasseCompteRendu = Conseil.AccesConseilDeClasseSaisieOrientation = true;
  Conseil.AccesConseilDeClasseSaisieDossierVieScolaire = true;

  return {
      {u"CPE", DroitsFonctionnelsEnEnsemble(Cpe)},
      {u"Surveillants", DroitsFonctionnelsEnEnsemble(Surveillants)},
      {u"Conseillers d'orientation", DroitsFonctionnelsEnEnsemble(Orientation)},
      {u"Encadrement social", DroitsFonctionnelsEnEnsemble(Social)},
      {u"Infirmier(e)", DroitsFonctionnelsEnEnsemble(Infirmerie)},
      {u"Conseil de classe", DroitsFonctionnelsEnEnsemble(Conseil)},
  };
}

// ---- Rights sets written by older users bases ----------------------------------------------

namespace {

// Builds a new set from an old one: each rule adds new elements for old elements present.
class TConversionDroits {
 public:
  // Keeps a reference, not a copy, so the old set must outlive the conversion.
  explicit TConversionDroits(const TypeEnsembleDroitsFonctionnels& AAncien) : FAncien(AAncien) {}

  // Old elements ADebut to AFin become themselves moved by ADecalage.
  TConversionDroits& Plage(Byte ADebut, Byte AFin, Integer ADecalage = 0) {
    // Presence is tested in the old set only. Rules therefore never feed one another and their
    // order does not matter. An old element that no rule names is dropped.
    for (Integer I = ADebut; I <= AFin; ++I)
      if (FAncien.Contient(Byte(I))) FNouveau.Inclure(Byte(I + ADecalage));
    return *this;
  }
  // The old element AAncien adds ANouveaux.
  TConversionDroits& Si(Byte AAncien, std::initializer_list<Byte> ANouveaux) {
    if (FAncien.Contient(AAncien))
      for (Byte N : ANouveaux) FNouveau.Inclure(N);
    // Returning the object itself lets the rules be chained, on a temporary too.
    return *this;
  }
  // Refers to a member of the converter, so the result must be copied before the converter goes
  // away; the conversions do so by returning a set by value.
  const TypeEnsembleDroitsFonctionnels& Resultat() const { return FNouveau; }

 private:
  const TypeEnsembleDroitsFonctionnels& FAncien;
  TypeEnsembleDroitsFonctionnels FNouveau;
};

// The elements 1 to 14 but 11, which revisions 5 and 6 convert alike.
TConversionDroits& DebutRevisions5Et6(TConversionDroits& AConversion) {
  // Elements 1, 8 and 14 stay and also add their consultation counterparts 140, 145 and 148, each
  // with 164. Element 11 is left to the callers because the two revisions treat it differently.
  return AConversion.Si(1, {1, 140, 164}).Plage(2, 7).Si(8, {8, 145, 164}).Plage(9, 10).Plage(12, 13).Si(14, {14, 148, 164});
}

}  // namespace

TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision5(const TypeEnsembleDroitsFonctionnels& AAncien) {
  TConversionDroits C(AAncien);
  // Elements 51 to 71 become 141 to 161, and 100 to 114 become 220 to 234, the range that holds
  // the week counts. Elements 44 to 48 move down by one to fill the place of 43, which becomes
  // 162; 49 is dropped.
  return DebutRevisions5Et6(C)
      .Plage(11, 11)
      .Plage(15, 42)
      .Si(43, {162})
      .Plage(44, 48, -1)
      .Si(50, {140, 164})
      .Plage(51, 71, 90)
      .Plage(100, 114, 120)
      .Resultat();
}

TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision6(const TypeEnsembleDroitsFonctionnels& AAncien) {
  TConversionDroits C(AAncien);
  // Every old element from 60 to 83 gives itself plus 80, so 140 to 163. Those written as separate
  // rules add more: 70 gives 150, but also 54 and 164. Changing one of them into a plain range
  // would lose these additions.
  return DebutRevisions5Et6(C)
      .Si(11, {11, 146})
      .Plage(15, 51)
      .Si(60, {140, 164})
      .Si(61, {61, 141, 164})
      .Si(62, {142})
      .Si(63, {61, 143, 164})
      .Si(64, {144})
      .Si(65, {145, 164})
      .Plage(66, 67, 80)
      .Si(68, {148, 164})
      .Si(69, {149})
      .Si(70, {54, 150, 164})
      .Plage(71, 72, 80)
      .Si(73, {56, 153, 164})
      .Si(74, {57, 154, 164})
      .Si(75, {55, 155, 164})
      .Si(76, {156})
      .Si(77, {60, 157, 164})
      .Plage(78, 79, 80)
      .Si(80, {58, 160, 164})
      .Plage(81, 83, 80)
      .Plage(100, 114, 120)
      .Resultat();
}

TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision7a10(const TypeEnsembleDroitsFonctionnels& AAncien) {
  // Elements 17, 74, 75 and 76 are kept by the first range and also bring new ones. The last rule
  // tests the old 149, not the new 149 that the shift by 50 makes from the old 99. The shift by
  // 100 brings 123 to 134 onto the week elements 223 to 234.
  return TConversionDroits(AAncien)
      .Plage(1, 81)
      .Si(17, {85, 86, 87, 88})
      .Si(74, {81, 82, 83, 84, 169, 172})
      .Si(75, {171})
      .Si(76, {170})
      .Plage(90, 114, 50)
      .Plage(120, 134, 100)
      .Si(149, {165, 166, 167, 235})
      .Resultat();
}

TypeEnsembleDroitsFonctionnels ConvertirDroitsVersion2(const TypeEnsembleDroitsFonctionnels& AAncien) {
  // Element 74 moves to 168, so 75 to 81 go down by one to 74 to 80, and 88 to 95 go down by five
  // to 83 to 90. Since tests read the old set, an old 83 that becomes 81 is not moved again to 80.
  return TConversionDroits(AAncien)
      .Plage(1, 73)
      .Si(74, {168})
      .Plage(75, 81, -1)
      .Si(82, {169})
      .Si(83, {81})
      .Plage(84, 85, 86)
      .Si(86, {82})
      .Si(87, {172})
      .Plage(88, 95, -5)
      .Si(96, {91, 102, 103, 104, 105})
      .Resultat();
}

TypeEnsembleDroitsFonctionnels ConvertirEnsembleDroits(const TypeVersion& AVersion,
                                                       const TypeEnsembleDroitsFonctionnels& AEnsemble) {
  const Byte Revision = TronquerVersion(AVersion, 4).Numeros[3];
  if (VersionInferieure(AVersion, CreerVersion({2}))) {
    // For these revisions the stored set is ignored and replaced by the default rights.
    if (Revision >= 1 && Revision <= 4) return EnsembleDroitsParDefaut();
    if (Revision == 5) return ConvertirDroitsRevision5(AEnsemble);
    if (Revision == 6) return ConvertirDroitsRevision6(AEnsemble);
    if (Revision >= 7 && Revision <= 10) return ConvertirDroitsRevision7a10(AEnsemble);
  } else if (Revision == 0) {
    return ConvertirDroitsVersion2(AEnsemble);
  }
  // No conversion is known for that version: the rights stay as read.
  return AEnsemble;
}

// ---- Rights of a group ----------------------------------------------------------------------

TypeDroitsFonctionnels LireDroitsFonctionnelsGroupe(Cardinal ANumeroGroupe) {
  // These defaults serve when there is no groups table: all rights, limited to those of a
  // modification group.
  TypeEnsembleDroitsFonctionnels Ensemble = EnsembleDroitsParDefaut();
  TypeEnsembleDroitsFonctionnels Masque = MasqueDroitsModification();
  if (TXiGroupeUtilisateurs* Groupes = GetTableGroupesUtilisateurs()) {
    const TypeGroupeUtilisateurs Groupe = Groupes->Lire(ANumeroGroupe);
    Ensemble = TypeEnsembleDroitsFonctionnels::DeOctets(Groupe.Droits);
    Masque = MasqueDroitsDeGenreAutorisation(Groupe.Autorisations);
  }
  // The mask applies to what is read, not to what is stored: a group may hold elements that its
  // kind hides, and they show again if its kind changes.
  return EnsembleEnDroitsFonctionnels(Ensemble * Masque);
}

// Writes the whole set again without a mask, so the record must be complete: a field left false
// removes that right from the group. Week counts are checked against the dates set at this moment.
bool ModifierDroitsFonctionnelsGroupe(Cardinal ANumeroGroupe, const TypeDroitsFonctionnels& ADroits) {
  return ModifierDroitsGroupe(ANumeroGroupe, DroitsFonctionnelsEnEnsemble(ADroits).EnOctets());
}

// ---- The product's interventions on the users base -----------------------------------------

namespace {
bool VersionAvantDeux(const TypeVersion& AVersion) { return VersionInferieure(AVersion, CreerVersion({2})); }
}  // namespace

void TInterventionsBaseUtilisateursVLT::GetDroitsParDefaut(TBytes& ADroits) { ADroits = DroitsParDefaut(); }

void TInterventionsBaseUtilisateursVLT::ConvertirDroitsGroupe(const TypeVersion& AVersion, TBytes& ADroits) {
  TypeEnsembleDroitsFonctionnels Ensemble = TypeEnsembleDroitsFonctionnels::DeOctets(ADroits);
  if (VersionInferieure(AVersion, CreerVersion({3, 0, 0, 1}))) Ensemble = ConvertirEnsembleDroits(AVersion, Ensemble);
  ADroits = Ensemble.EnOctets();
}

void TInterventionsBaseUtilisateursVLT::ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) {
  // Only this exact name is replaced, whatever its case; other profiles keep theirs.
  if (VersionAvantDeux(AVersion) && ComparerTextes(AProfil.Nom, u"Bidon", STX_SansCasse) == 0)
    AProfil.Nom = u"MonoProfil";
}

void TInterventionsBaseUtilisateursVLT::ApresLectureBase(const TypeVersion& AVersion) {
  // Only bases older than version 2 lose these two accounts, so an account of the same login in a
  // later base is kept.
  if (!VersionAvantDeux(AVersion) || !FBase) return;
  TXiUtilisateur& Utilisateurs = *FBase->TableUtilisateurs();
  TXiAffectationUtilisateur& Affectations = *FBase->TableAffectationsUtilisateurs();
  for (const char16_t* Login : {u"ENT", u"SSO"}) {
    const Cardinal Utilisateur = Utilisateurs.ChercherParLoginEnClair(Login);
    if (Utilisateur == 0) continue;
    // Assignments go before the user, so that none is left referring to a deleted user.
    for (Cardinal Affectation : Affectations.AffectationsDeUtilisateur(Utilisateur)) Affectations.Supprimer(Affectation);
    Utilisateurs.Supprimer(Utilisateur);
  }
}

// ---- The person logged in at this workstation ----------------------------------------------
//
// No school base (teachers, staff, teacher profiles, classes, exemptions) is loaded in this
// program yet: the queries give the answers of a process without a loaded school base.

Cardinal G_ProfesseurClient = 0;
Cardinal G_IdentProfesseurClient = 0;
Boolean G_EstProfPrincipalClient = false;
Cardinal G_IdentPersonnelClient = 0;

Cardinal GetProfesseurClient() { return G_ProfesseurClient; }
void SetProfesseurClient(Cardinal ANumero) { G_ProfesseurClient = ANumero; }
Cardinal GetIdentProfesseurClient() { return G_IdentProfesseurClient; }
void SetIdentProfesseurClient(Cardinal AIdent) { G_IdentProfesseurClient = AIdent; }
Boolean GetEstProfPrincipalClient() { return G_EstProfPrincipalClient; }
void SetEstProfPrincipalClient(Boolean AValeur) { G_EstProfPrincipalClient = AValeur; }

void ActualiserIndicateursProfesseurClient(Boolean AUtiliserProfesseurClient, Cardinal AProfesseur) {
  if (AUtiliserProfesseurClient) AProfesseur = G_ProfesseurClient;
  // Without a loaded school base no teacher is principal teacher of a class.
  G_EstProfPrincipalClient = false;
  (void)AProfesseur;
}

// The number has three meanings: 0 for no teacher, 1 for the empty teacher, above 1 for a real
// one. The empty teacher thus counts as connected here but not in EstVraiProfesseurConnecte.
bool EstProfesseurConnecte() { return G_ProfesseurClient != 0; }
bool EstProfesseurVideConnecte() { return G_ProfesseurClient == 1; }
bool EstVraiProfesseurConnecte() { return G_ProfesseurClient > 1; }
Cardinal GetNumeroPersonnelClient() { return 0; }
bool EstPersonnelConnecte() { return GetNumeroPersonnelClient() != 0; }
bool AucunProfesseurNiPersonnelConnecte() { return !EstProfesseurConnecte() && !EstPersonnelConnecte(); }

// One object for the process, made at the first call; callers get a reference and may change it
// directly.
TypeAuthentifiantCourant& AuthentifiantCourant() {
  static TypeAuthentifiantCourant G_AuthentifiantCourant;
  return G_AuthentifiantCourant;
}
Cardinal GetNumeroAuthentifiantCourant() { return AuthentifiantCourant().Numero; }
// Leaves Defini as it is, so setting a number does not make AuthentifiantCourantDefini true.
void SetNumeroAuthentifiantCourant(Cardinal ANumero) { AuthentifiantCourant().Numero = ANumero; }
bool AuthentifiantCourantDefini() { return AuthentifiantCourant().Defini; }

bool ProfesseurPeutModifierAppAutresProfs(Cardinal, bool) { return false; }
bool ProfesseurPeutSaisirAppGenerale(Cardinal, bool, bool) { return false; }
bool ProfesseurPeutSaisirOrientation(Cardinal, bool, bool) { return false; }
bool ProfPrincipalPeutSaisirOrientation(Cardinal, bool, bool) { return false; }
bool ProfPrincipalPeutSaisirOrientationEleve(Cardinal, StringView, bool, bool) { return false; }

bool ProfesseurClientPeutSaisirNotes(Integer AMode) {
  // With no teacher, or with the empty one, no teacher's profile limits the entry of marks.
  if (G_ProfesseurClient == 0 || G_ProfesseurClient == 1) return true;
  // The teacher's profile gives SaisieNotes of the mode's part; none without a loaded base.
  (void)AMode;
  return false;
}
bool ProfesseurClientPeutSaisirNotesEnseignant() { return ProfesseurClientPeutSaisirNotes(2); }

void GetDroitsFonctionnelsClient(TypeDroitsFonctionnels&) {}

namespace {
// Makes a new record at each call, so the queries below keep no rights from one call to the next.
TypeDroitsFonctionnels DroitsFonctionnelsClient() {
  TypeDroitsFonctionnels D;
  GetDroitsFonctionnelsClient(D);
  return D;
}
}  // namespace

bool AccesTouteAbsenceClient() { return DroitsFonctionnelsClient().AccesTouteAbsence; }
bool AccesAbsenceSemaineClient() { return DroitsFonctionnelsClient().AccesAbsenceSemaineConsult; }
Cardinal NbSemainesAvantClient() { return DroitsFonctionnelsClient().NbSemainesAvantConsult; }
Cardinal NbSemainesApresClient() { return DroitsFonctionnelsClient().NbSemainesApresConsult; }
bool PeutSaisirMenus() { return AucunProfesseurNiPersonnelConnecte() && DroitsFonctionnelsClient().SaisieMenus; }
// Consults no functional right: it requires a session with the modification status, opened by a
// user of the base whose identifier equals the supervisor's. A defined authenticator or a
// connected teacher or staff member rules it out at once.
bool DroitGestionRepas() {
  if (AuthentifiantCourantDefini() || !AucunProfesseurNiPersonnelConnecte()) return false;
  const TRef<IGestionUtilisateurConnecte> Gestion = GetGestionUtilisateurConnecte();
  if (!Gestion || Gestion->Statut() != AutoriseModif || Gestion->GenreUtilisateur() != CGenreIdentiteUtilisateurBase ||
      Gestion->IdentEtendu() != 0)
    return false;
  Cardinal IdentSuperviseur = 0;
  const TRef<IGestionBaseUtilisateurs> Base = GetGestionBaseUtilisateurs();
  // Each step passes a null pointer on, so a missing service, base or table skips the reading of
  // the supervisor.
  TBaseXiUtilisateurs* Xi = Base ? Base->GetBaseXi() : nullptr;
  if (const TXiUtilisateur* Table = Xi ? Xi->TableUtilisateurs() : nullptr) {
    TypeUtilisateur Superviseur;
    if (Table->NumeroSuperviseur() != 0 && Table->LireArticle(Table->NumeroSuperviseur(), Superviseur)) IdentSuperviseur = Superviseur.Ident;
  }
  return Gestion->IdentUtilisateur() == IdentSuperviseur;
}

bool PeutModifierLoginMDPEleve() {
  return AucunProfesseurNiPersonnelConnecte() && DroitsFonctionnelsClient().ModifLoginMDPEleve;
}
bool PeutSaisirOrientation() {
  // A connected teacher, even the empty one, is answered by the teacher's rule alone;
  // SaisieOrientation is not consulted for him.
  if (EstProfesseurConnecte()) return ProfesseurPeutSaisirOrientation(G_ProfesseurClient, false, false);
  return DroitsFonctionnelsClient().SaisieOrientation && !EstPersonnelConnecte();
}

bool ProfilCourantActif() {
  const TRef<IGestionUtilisateurConnecte> Gestion = GetGestionUtilisateurConnecte();
  TXiProfilServeur* Profils = GetTableProfilsServeur();
  // Without a session the answer is false; without a profiles table the session is asked about
  // profile 0.
  return Gestion && Gestion->EstProfilActif(Profils ? Profils->GetNumeroProfilCourant() : 0);
}

namespace {
// Null until registered, which makes GestionENTActive false. The callback is asked last, only when
// the current profile is active.
TGestionENTActiveBaseCourante GGestionENTActiveBase = nullptr;
}  // namespace

// The configuration parameters of the current school base say whether it manages a digital
// workspace (with ProfilCourantActif); without a loaded school base none does.
bool GestionENTActive() { return GGestionENTActiveBase && ProfilCourantActif() && GGestionENTActiveBase(); }

void DefinirGestionENTActiveBaseCourante(TGestionENTActiveBaseCourante AGestion) { GGestionENTActiveBase = AGestion; }

namespace {
// Both callbacks are replaced together by DefinirAccesDispensesEleveCourant; passing null for one
// turns its query off.
TParcoursDispensesEleveCourant GParcoursDispenses = nullptr;
TDispenseEleveCourantDuCours GDispenseDuCours = nullptr;
}  // namespace

void DefinirAccesDispensesEleveCourant(TParcoursDispensesEleveCourant AParcours,
                                       TDispenseEleveCourantDuCours ADispenseDuCours) {
  GParcoursDispenses = AParcours;
  GDispenseDuCours = ADispenseDuCours;
}

bool ParcourirDispensesEleveCourant(bool (*AFonction)(void*), void* AData) {
  // Without a registered callback AFonction is not called and the result is false. AData is handed
  // on untouched.
  return GParcoursDispenses && GParcoursDispenses(AFonction, AData);
}
bool EleveCourantDispenseDuCours(Cardinal ASemaine) { return GDispenseDuCours && GDispenseDuCours(ASemaine); }

}  // namespace qv
