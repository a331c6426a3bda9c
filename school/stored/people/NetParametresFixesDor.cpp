/*
 * Loads the parameters of old bases and old teacher-edition files from a layout with no field
 * names, where position alone gives meaning. Two entry points, Lire and LireDastrelAncien, call
 * the same step methods in stream order, and flags passed to the steps select the variant. A step
 * consumes its bytes first and then sets values on whichever parameter objects exist. Two members
 * carry data between steps: the half-day flags wait for the worked days, and the establishment's
 * number waits for the print header. The logo comes last but one and is attached to the header
 * created earlier.
 */
#include "school/stored/people/NetParametresFixesDor.h"

#include <cstring>

#include "core/base/DateHeure.h"
#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/NetParametresAnciensDor.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/stored/people/NetParametresCalendrier.h"
#include "school/stored/people/NetParametresConfiguration.h"
#include "school/stored/people/NetParametresEtablissement.h"
#include "school/stored/people/NetParametresTachesAuto.h"
#include "school/tables/parameters/EtatsBasesDor.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/Type_TachesAuto.h"
#include "store/ExceptionsNet.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

namespace {

// The telephone text older versions put in the print header's third line by default.
constexpr const char16_t* cTexteTelephoneAncien = u"Tél. :";

// Bytes left between the position and the end. A formatter without a stream counts as having 0
// left, so the optional records are then passed over.
Int64 Reste(IFormatter* AFormatter) {
  TStream* Flux = AFormatter->GetFlux();
  return Flux ? Flux->GetSize() - Flux->GetPosition() : 0;
}

void Sauter(IFormatter* AFormatter, Integer ANombre) { fil::LireOctets(AFormatter, ANombre); }

// The bytes are copied rather than read through a cast pointer, since an offset inside a raw
// record need not be aligned for a Double.
Double DoubleA(const Byte* AOctets) {
  Double V = 0;
  std::memcpy(&V, AOctets, sizeof(V));
  return V;
}

// The short ANSI string of capacity N at ADecalage: a length past N is cut there and reported.
template <size_t N>
String TexteBrut(const TBytes& AOctets, size_t ADecalage) {
  // N characters are copied whatever the length byte says, so AOctets must hold N + 1 bytes from
  // ADecalage.
  TypeChaineCourteAnsi<N> T;
  T.FLongueur = AOctets[ADecalage];
  std::memcpy(T.FCaracteres.data(), AOctets.data() + ADecalage + 1, N);
  return T.TexteLu();
}

// A Raw(8) DateTime.
Double LireDateBrute(IFormatter* AFormatter) { return fil::Lire<Double>(AFormatter); }

}  // namespace

void TNetParametresFixesVLTAvant11::Ecrire(IFormatter*) { throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux)); }

// ---------------------------------------------------------------------------------------------
// Header

void TNetParametresFixesVLTAvant11::AppliquerEntete(const TypeEnteteParametresAncien& AEntete, bool ADastrel) {
  const Byte* H = AEntete.data();
  auto Mot = [&](size_t P) { return LireWordLE(H + P); };
  // Looks at the low byte of the word only: a stored word of 256 gives false here, whereas the
  // test on the whole word at 60 would give true.
  auto Bool = [&](size_t P) -> Boolean { return H[P] != 0; };
  if (auto* P = Autre<TParametresPropriete>()) {
    P->SetIdentProprietaire(Mot(8));
    P->SetIdentificateurBase(Mot(10));
  }
  if (auto* N = Autre<TParametresNotation>()) {
    N->SetGenreHyperNoteParDefaut(EnumerationVerifiee<TypeGenreQuillex>(H[12]));
    N->SetEcartHyperNoteHaut(Mot(14));
    N->SetEcartHyperNoteBas(Mot(16));
    N->SetAfficherMoyenneGenerale(Bool(30));
    N->SetResultatAfficherRegroupement(Bool(46));
    N->SetNotationParDefaut(EnumerationVerifiee<TypeGenreNotation>(H[50]));
  }
  if (auto* C = Autre<TParametresConfiguration>()) {
    C->SetNomFichierDOS(Bool(20));
    C->SetCompresserFichierDeNotes(Bool(28));
    C->SetGestionFilieres(Bool(54));
  }
  // The test is on the whole word but the low byte is what gets stored: a word of 0 gives 2, a
  // word of 1 gives 1.
  const Byte Etat9 = Mot(22) == 0 ? Byte(2) : H[22];
  if (FNetBase) EcrireEtatBaseDor(FNetBase->GetNumeroBase(), 9, &Etat9, 1);
  if (auto* E = Autre<TParametresExportNotanet>()) {
    E->SetOptionExportMMNonCalculees(EnumerationVerifiee<TypeOptionExportMMNonCalculees>(H[24]));
    E->SetOptionExportMMFacultative(false);
  }
  if (auto* I = Autre<TParametresImpression>()) I->SetImprimerMoyenneGenerale(Bool(32));
  if (auto* A = Autre<TParametresAbsenceEleve>()) {
    A->SetDemiJourneeBruteBulletin(Bool(34));
    A->SetReglementAbsenceAuto(Bool(44));
  }
  if (auto* M = Autre<TParametresMonoposte>()) {
    M->SetCompteurMonoposte(Mot(36));
    M->SetDrapeauMonoposte(Mot(60) != 0);
  }
  // Files from 11 on also reach this method, through LireDastrelAncien; for them the two grid
  // values in the header are ignored.
  if (VersionAvant({11}))
    if (auto* G = Autre<TParametresGrille>()) {
      G->SetGrilleImposeeParKRT(Bool(38));
      G->SetPremierJourSemaine(Mot(40));
    }
  if (ADastrel)
    if (auto* D = Autre<TParametresDastrel>()) D->SetIndicateurDastrel(Bool(42));
  if (auto* B = Autre<TParametresBrevet>()) B->SetArrondiGeneral(EnumerationVerifiee<TypeArrondi>(H[48]));
}

void TNetParametresFixesVLTAvant11::LireNomEtDatesReservees(IFormatter* AFormatter, bool AAvecNom) {
  // The 4 extra bytes come before the name, so they must be passed over even when no name is read.
  if (!VersionAvant({9})) Sauter(AFormatter, 4);
  if (AAvecNom) {
    const String Nom = TexteBrut<40>(fil::LireOctets(AFormatter, 41), 0);
    if (auto* P = Autre<TParametresPropriete>()) P->SetNomBase(Nom);
  }
  const TBytes Dates = fil::LireOctets(AFormatter, 16);
  // The two dates are consecutive Doubles, at 0 and 8 of the 16 bytes.
  DonnerDatesReserveesPropriete(*this, DoubleA(Dates.data()), DoubleA(Dates.data() + 8));
}

// ---------------------------------------------------------------------------------------------
// The year, the grid and the labels

void TNetParametresFixesVLTAvant11::LireDatesAnnee(IFormatter* AFormatter) {
  // Each date is read into its own variable because the order matters: C++ does not fix the order
  // in which arguments are evaluated, so reading inside the calls below could swap dates.
  const Double Premiere = LireDateBrute(AFormatter);
  const Double Derniere = LireDateBrute(AFormatter);
  const Double DebutNotation = LireDateBrute(AFormatter);
  const Double FinNotation = LireDateBrute(AFormatter);
  if (auto* A = Autre<TParametresAnnee>()) {
    A->SetPremiereEtDerniereDate(false, Derniere, Premiere);
    A->SetDateNotationDebut(DebutNotation);
    A->SetDateNotationFin(FinNotation);
  }
}

// Reads six period ends, then 14 half-day flags, in one of two encodings. The raw one is 48 bytes
// (6 x 8) followed by 14 single bytes; the other reads typed values, with a canary before and
// after each group. The flags are kept in FDemiJours because their meaning depends on the worked
// days, which come later.
void TNetParametresFixesVLTAvant11::LirePeriodesEtDemiJours(IFormatter* AFormatter, bool ABrut) {
  std::array<Double, 6> Fins{};
  if (ABrut) {
    const TBytes O = fil::LireOctets(AFormatter, 48);
    for (size_t P = 0; P < Fins.size(); ++P) Fins[P] = DoubleA(O.data() + 8 * P);
    const TBytes D = fil::LireOctets(AFormatter, 14);
    for (size_t J = 0; J < FDemiJours.size(); ++J) FDemiJours[J] = D[J] != 0;
  } else {
    VerifierCanari(AFormatter);
    for (Double& Fin : Fins) Fin = fil::Lire<Double>(AFormatter);
    VerifierCanari(AFormatter);
    VerifierCanari(AFormatter);
    for (Boolean& Drapeau : FDemiJours) Drapeau = fil::Lire<Boolean>(AFormatter);
    VerifierCanari(AFormatter);
  }
  // The ends are matched to periods by position, so the order of cPeriodesNotationOfficielles must
  // follow the stored order.
  if (auto* A = Autre<TParametresAnnee>())
    for (size_t P = 0; P < Fins.size(); ++P) A->SetDateFinPeriodeNotationOfficielle(cPeriodesNotationOfficielles[P], Fins[P]);
}

// Must run after LirePeriodesEtDemiJours: it passes FDemiJours on together with the worked days,
// and before that step the flags are all false.
void TNetParametresFixesVLTAvant11::LireJoursEtGroupeKRT(IFormatter* AFormatter) {
  const TBytes Jours = fil::LireOctets(AFormatter, 7);
  std::array<Boolean, 7> Ouvres{};
  for (size_t J = 0; J < Ouvres.size(); ++J) Ouvres[J] = Jours[J] != 0;
  DonnerJoursAnciensGrille(Autre<TParametresGrille>(), Ouvres, FDemiJours);

  const TBytes O = fil::LireOctets(AFormatter, 88);
  TParametresGrille* Grille = Autre<TParametresGrille>();
  DonnerGroupeGrilleKRT(Grille, LireCardinalLE(O.data() + 4), LireCardinalLE(O.data() + 8), LireCardinalLE(O.data() + 28));
  if (Grille) Grille->SetAvecHeuresPleinesApresMidi(O[32] != 0);
  TypeDrapeauxSemainesKRT Semaines{};
  // One byte per week from offset 33. With 52 weeks the last flag is at 84, inside the 88 bytes
  // read.
  for (size_t S = 0; S < Semaines.size(); ++S) Semaines[S] = O[33 + S] != 0;
  DonnerSemainesKRT(Autre<TParametresAnnee>(), Semaines);
}

void TNetParametresFixesVLTAvant11::LireLibelles(IFormatter* AFormatter) {
  // The labels are read by their own block, which alone decides how many bytes they take. Without
  // that block nothing here could find where the next field starts, hence the error.
  TNetParametresBase* Libelles = AutreBloc(u"LIBL");
  if (!Libelles) throw EExceptionLectureFichier(Texte(SErreurLectureParametresBase));
  Libelles->Lire(AFormatter);
}

void TNetParametresFixesVLTAvant11::LireAnneeScolaire(IFormatter* AFormatter, bool ABrut) {
  String Nom;
  if (ABrut) {
    const TBytes O = fil::LireOctets(AFormatter, 13);
    TypeChaineCourteAnsi<12> T;
    T.FLongueur = O[0];
    std::memcpy(T.FCaracteres.data(), O.data() + 1, 12);
    // EnChaine is used here, not TexteLu as in TexteBrut: a length byte above 12 raises instead of
    // being cut and reported.
    Nom = T.EnChaine();
  } else {
    Nom = fil::Lire<String>(AFormatter);
  }
  if (auto* A = Autre<TParametresAnnee>()) A->SetAnneeScolaire(Nom);
}

// ---------------------------------------------------------------------------------------------
// The establishment and its print header

void TNetParametresFixesVLTAvant11::LireIdentite(IFormatter* AFormatter) {
  // Each offset is the previous one plus its capacity plus 1 for the length byte: the postcode at
  // 512 has capacity 10, so the town starts at 523. The last text starts at 749 and takes 201
  // bytes, which ends exactly at 950.
  const TBytes O = fil::LireOctets(AFormatter, 950);
  TypeInfosEtablissement I;
  I.Nom = TexteBrut<255>(O, 0);
  I.Adresse = TexteBrut<255>(O, 256);
  I.CP = TexteBrut<10>(O, 512);
  I.Ville = TexteBrut<30>(O, 523);
  I.Academie = TexteBrut<30>(O, 554);
  I.Departement = TexteBrut<40>(O, 585);
  I.TelSecretariat = TexteBrut<20>(O, 626);
  I.TelScolarite = TexteBrut<20>(O, 647);
  I.Fax = TexteBrut<20>(O, 668);
  I.Numero = TexteBrut<8>(O, 689);
  I.EMail = TexteBrut<50>(O, 698);
  I.AdresseHTTP = TexteBrut<200>(O, 749);
  // Kept for LireEntete, which links this establishment to the base once the print header has been
  // created. A value of 0 means there is nothing to link.
  FNumeroEtablissement = ConvertirInfosEtablissement(*this, I);
}

// Reads the header record, creates the main print header, then makes the establishment found by
// LireIdentite the main one of the base. It therefore has to run after LireIdentite and before
// LireLogo.
void TNetParametresFixesVLTAvant11::LireEntete(IFormatter* AFormatter) {
  const TBytes O = fil::LireOctets(AFormatter, 624);
  TypeEnteteCP E = NouvelleEntetePrincipale(FBaseXiDor);
  E.AfficherLeLogo = O[0] != 0;
  E.TailleR = LireCardinalLE(O.data() + 204);
  E.TailleB = LireCardinalLE(O.data() + 208);
  E.AfficherLeTexte = O[212] != 0;
  E.Proportions = O[213] != 0;
  E.AffichageADroite = O[214] != 0;
  E.AffichageCadre = O[215] != 0;
  for (size_t L = 0; L < E.Texte.size(); ++L) E.Texte[L] = TexteBrut<50>(O, 216 + 51 * L);
  if (E.Texte.size() > 3 && E.Texte[3] == cTexteTelephoneAncien) E.Texte[3].clear();
  for (size_t L = 0; L < E.AutorisationTexte.size(); ++L) E.AutorisationTexte[L] = O[471 + L] != 0;
  E.Police[0] = TexteBrut<50>(O, 476);
  E.Police[1] = TexteBrut<50>(O, 527);
  // The size of Height also bounds Style and Couleur, so the three arrays must keep the same
  // length. For index 4 the offsets are 586, 596 and 616.
  for (size_t L = 0; L < E.Height.size(); ++L) {
    E.Height[L] = LireWordLE(O.data() + 578 + 2 * L);
    E.Style[L] = LireWordLE(O.data() + 588 + 2 * L);
    E.Couleur[L] = LireIntegerLE(O.data() + 600 + 4 * L);
  }
  E.AlignementTexte = EnumerationVerifiee<TypeAlignementTexte>(O[620]);
  CreerEntetePrincipale(FBaseXiDor, E);

  // The identity's establishment becomes the base's main one.
  TDictionnaireConvertisseurs* Dictionnaire = FNetBase ? FNetBase->GetConvertisseurs() : nullptr;
  auto* Convertisseur = ConvertisseurAvantDorvan<TConvertisseurInfosEtablissement>(Dictionnaire, CNomConvertisseurInfosEtablissement);
  auto* Etablissements = FBaseXiDor ? FBaseXiDor->Table<TXiEtablissementBase>() : nullptr;
  // Nothing is linked when no establishment was obtained, when the table is absent, or when the
  // converter reports its work as already done. The print header has been created by then in all
  // three cases.
  if (!FNumeroEtablissement || !Etablissements || (Convertisseur && Convertisseur->GetFait())) return;
  TypeEtablissementBase B{};
  const Cardinal Principal = Etablissements->GetNumeroEtablissementPrincipal();
  if (Principal) {
    // The stored record is loaded first so that changing the establishment's number keeps its
    // other fields.
    Etablissements->Lire(Principal, B);
    B.NumeroEtablissement = FNumeroEtablissement;
    Etablissements->Modifier(Principal, B);
    return;
  }
  // Reached only when the base has no main establishment yet: a new record is created with the
  // main rank.
  Etablissements->InitialiserContenu(B);
  B.Rang = Et_Principal;
  B.NumeroEtablissement = FNumeroEtablissement;
  Etablissements->Creer(B);
}

void TNetParametresFixesVLTAvant11::LireLogo(IFormatter* AFormatter) {
  // The bytes are consumed before looking for a header, so the trailing record is found even if
  // the logo has nowhere to go.
  const TBytes Logo = fil::LireOctets(AFormatter, fil::Lire<Cardinal>(AFormatter));
  TXiEntete* Entetes = FBaseXiDor ? FBaseXiDor->Table<TXiEntete>() : nullptr;
  const Cardinal Numero = Entetes ? Entetes->NumeroEntetePrincipal() : 0;
  TypeEnteteCP E{};
  // Numero can be non-zero only when Entetes is not null, so the first test also protects the call
  // in the second.
  if (!Numero || !Entetes->LireSiExiste(Numero, E)) return;
  E.Logo = Logo;
  try {
    Entetes->Modifier(Numero, E);
  } catch (const Exception&) {
    // The logo is given up; the parameters' reading goes on.
  }
}

// ---------------------------------------------------------------------------------------------
// Single station, state record, absences, imports

void TNetParametresFixesVLTAvant11::LireMonoposte(IFormatter* AFormatter) {
  auto* M = Autre<TParametresMonoposte>();
  // Passwords are numbered from 1 and accesses from 0: the first pass sets password 1 and access
  // 0, the second sets password 2 and access 1.
  for (Integer Mode : {1, 2}) {
    const TBytes Ancien = fil::LireOctets(AFormatter, 16);
    const TBytes Acces = fil::LireOctets(AFormatter, cTailleAccesMonoposteAncien);
    // Placed after both reads so that a missing object still leaves the stream 2 x (16 +
    // cTailleAccesMonoposteAncien) bytes further on.
    if (!M) continue;
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.DepuisAncienFormat(Ancien.data(), 15, true);
    M->SetMotDePasseMode(MotDePasse, Mode);
    M->SetAccesMode(Mode - 1, AccesMonoposteDepuisOctets(Acces));
  }
}

// Copies ANombre bytes of the stream into the base's state record from ADecalage. The two calls
// made with (12, 20) and (32, 16) fill bytes 12 to 31 and 32 to 47, without overlap.
void TNetParametresFixesVLTAvant11::LireEtat(IFormatter* AFormatter, size_t ADecalage, Integer ANombre) {
  const TBytes O = fil::LireOctets(AFormatter, ANombre);
  if (FNetBase) EcrireEtatBaseDor(FNetBase->GetNumeroBase(), ADecalage, O.data(), O.size());
}

void TNetParametresFixesVLTAvant11::LireAbsences(IFormatter* AFormatter, bool ASauterSept) {
  const TBytes O = fil::LireOctets(AFormatter, 16);
  // The 7 bytes lie between the templates and the duration, so skipping them at any other point
  // would give a wrong duration.
  if (ASauterSept) Sauter(AFormatter, 7);
  const Cardinal Duree = fil::Lire<Cardinal>(AFormatter);
  auto* A = Autre<TParametresAbsenceEleve>();
  if (!A) return;
  TypeModelesDeMotifInconnu Modeles;
  Modeles.LettreTypeAbsence = LireCardinalLE(O.data());
  Modeles.LettreTypeRetard = LireCardinalLE(O.data() + 4);
  Modeles.SMSTypeAbsence = LireCardinalLE(O.data() + 8);
  Modeles.SMSTypeRetard = LireCardinalLE(O.data() + 12);
  A->SetModelesDeMotifInconnu(Modeles);
  A->SetDureeRetardDefaut(Duree);
}

void TNetParametresFixesVLTAvant11::LireImportEmploiDuTemps(IFormatter* AFormatter) {
  const TBytes O = fil::LireOctets(AFormatter, 360);
  auto* Taches = Autre<TParametresTachesAuto>();
  if (!Taches) return;
  // Starts from the current settings, so whatever the record does not hold keeps its value when
  // the whole structure is set again.
  TypeParametresLectureAutoKrT L = Taches->GetParametresLectureAutoKrT();
  L.FrequenceDActivation = EnumerationVerifiee<TypeFrequenceDActivation>(O[0]);
  L.HeureImport = DoubleA(O.data() + 8);
  L.IntervalleDImport = LireCardinalLE(O.data() + 16);
  L.RepertoireDeLecture = TexteBrut<255>(O, 20);
  // Seven dates of 8 bytes: the first at 280, the last at 328, ending at 336 where the alerts word
  // begins.
  for (size_t D = 0; D < 7; ++D) L.DateGenerationKrT[D] = DoubleA(O.data() + 280 + 8 * D);
  L.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoKrt::CardinalEnEnsemble(LireWordLE(O.data() + 336));
  L.DateTimeProchainImportAutoKrT = DoubleA(O.data() + 344);
  L.ImportAutomatiqueDe = EnumerationVerifiee<TypeImportAutomatique>(O[352]);
  Taches->SetParametresLectureAutoKrT(L);
}

void TNetParametresFixesVLTAvant11::LireSeuilsBrevet(IFormatter* AFormatter) {
  // Two separate statements keep the stored order, the skill threshold before the opinion one.
  const Cardinal MaitriseA2 = fil::Lire<Cardinal>(AFormatter);
  const Cardinal Avis = fil::Lire<Cardinal>(AFormatter);
  if (auto* B = Autre<TParametresBrevet>()) {
    B->SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, MaitriseA2);
    B->SetSeuilAffectationMaitrise(Aff_Auto_Avis, Avis);
  }
}

void TNetParametresFixesVLTAvant11::LireEnregistrementFinal(IFormatter* AFormatter) {
  // The record is optional. With 63 bytes left nothing is consumed and the settings below keep the
  // values they had.
  if (Reste(AFormatter) < 64) return;
  const TBytes O = fil::LireOctets(AFormatter, 64);
  auto Mot = [&](size_t P) { return LireWordLE(O.data() + P); };
  auto Bool = [&](size_t P) -> Boolean { return O[P] != 0; };
  if (auto* C = Autre<TParametresConfiguration>()) {
    C->SetGestionEntrepriseActive(Bool(0));
    C->SetGestionENTActive(Bool(2));
    C->SetGestionAppelsNonFaits(Bool(4));
    C->SetNumeroCourrier(Mot(6));
    C->SetActivationsParGenreRepas({Bool(18), Bool(20)});
  }
  if (auto* I = Autre<TParametresImpression>()) {
    I->SetImpressionAlarmeSurNombrePages(Bool(8));
    I->SetImpressionSeuilAlarmeSurNombrePages(Mot(10));
  }
  // The stored length is in minutes and the grid wants a fraction of a day: 60 minutes become 60 /
  // 1440, about 0.0417. Dividing by a Double matters, since an integer division would give 0.
  if (VersionAvant({11}))
    if (auto* G = Autre<TParametresGrille>()) G->SetDureeSequence(Mot(12) / Double(MinsPerDay));
  if (auto* A = Autre<TParametresAbsenceEleve>()) {
    A->SetAutorisationProfASupprimerAbsenceVS(Bool(14));
    A->SetPriseEnCompteCoursCalculDansDJ(Bool(16));
    A->SetSaisieAbsOuverteAutorisee(Bool(22));
  }
  if (auto* B = Autre<TParametresBrevet>()) B->SetMasquerMatiereHistoireDesArts(Bool(24));
}

// ---------------------------------------------------------------------------------------------
// The two layouts

void TNetParametresFixesVLTAvant11::Lire(IFormatter* AFormatter) {
  // A header that cannot be read whole sets nothing.
  if (Reste(AFormatter) >= static_cast<Int64>(CTailleEnteteParametresAncien)) {
    TypeEnteteParametresAncien Entete{};
    const TBytes O = fil::LireOctets(AFormatter, CTailleEnteteParametresAncien);
    std::copy(O.begin(), O.end(), Entete.begin());
    AppliquerEntete(Entete, false);
    // Inside the condition as well: with fewer than 64 bytes left, neither the name nor the
    // reserved dates are read.
    LireNomEtDatesReservees(AFormatter, true);
  }
  LireDatesAnnee(AFormatter);
  LirePeriodesEtDemiJours(AFormatter, true);
  Sauter(AFormatter, 256);
  LireIdentite(AFormatter);
  LireEtat(AFormatter, 12, 20);
  LireJoursEtGroupeKRT(AFormatter);
  LireLibelles(AFormatter);
  LireEntete(AFormatter);
  LireMonoposte(AFormatter);
  LireAnneeScolaire(AFormatter, true);
  Sauter(AFormatter, 24);
  Sauter(AFormatter, 2);
  LireEtat(AFormatter, 32, 16);
  if (auto* C = Autre<TParametresConfiguration>())
    if (auto* I = Autre<TParametresImpression>()) LireOptionsAnciennesConfiguration(AFormatter, *C, *I, true, true);
  const Double MiseAJourSMS = LireDateBrute(AFormatter);
  const Double DerniereModification = LireDateBrute(AFormatter);
  // A third date is stored here; it is read and dropped so that the absence templates start at the
  // right byte.
  LireDateBrute(AFormatter);
  if (auto* P = Autre<TParametresPropriete>()) {
    P->SetDateDerniereMAJSMS(MiseAJourSMS);
    P->SetDateDerniereModification(DerniereModification);
  }
  LireAbsences(AFormatter, true);
  LireImportEmploiDuTemps(AFormatter);
  LireSeuilsBrevet(AFormatter);
  // The backup record is read completely before being applied, and the canary after it checks that
  // the stream is still aligned before the archiving record is interpreted.
  AppliquerSauvegardeLue(*this, LireSauvegarde(AFormatter));
  VerifierCanari(AFormatter);
  AppliquerArchivageLu(*this, LireArchivageVeltrac(AFormatter));
  VerifierCanari(AFormatter);
  Sauter(AFormatter, 2 * cTailleBlocParametresAncien);
  LireLogo(AFormatter);
  LireEnregistrementFinal(AFormatter);
}

void TNetParametresFixesVLTAvant11::LireDastrelAncien(IFormatter* AFormatter, const TypeEnteteParametresAncien& AEntete,
                                                      TNetParametresBase* ADastrel, TypeQuantitesDonneesDastrel& AQuantites) {
  // This one flag selects the variant of almost every step below: raw or typed periods and year
  // name, 256 or 512 bytes skipped, and the fields that exist only below 11.
  const bool Avant11 = VersionAvant({11});
  try {
    // The header arrives already read, so unlike in Lire it is applied without any length test,
    // and with the teacher edition's flag taken into account.
    AppliquerEntete(AEntete, true);
    LireNomEtDatesReservees(AFormatter, Avant11);
    // The version is cut to three numbers before comparing, so 20.9.5 sets the state and 21.0.0
    // does not.
    if (FNetBase && VersionInferieure(TronquerVersion(Version(), 3), CreerVersion({21, 0, 0}))) FNetBase->AjouterEtat(3);
    LireDatesAnnee(AFormatter);
    LirePeriodesEtDemiJours(AFormatter, Avant11);
    Sauter(AFormatter, Avant11 ? 256 : 512);
    LireIdentite(AFormatter);
    LireEtat(AFormatter, 12, 20);
    LireJoursEtGroupeKRT(AFormatter);
    LireLibelles(AFormatter);
    LireEntete(AFormatter);
    LireMonoposte(AFormatter);
    LireAnneeScolaire(AFormatter, Avant11);
    Sauter(AFormatter, 24);
    if (Avant11) Sauter(AFormatter, 2);
    LireEtat(AFormatter, 32, 16);
    if (auto* C = Autre<TParametresConfiguration>())
      if (auto* I = Autre<TParametresImpression>()) LireOptionsAnciennesConfiguration(AFormatter, *C, *I, Avant11, !Avant11);
    if (Avant11) {
      const Double MiseAJourSMS = LireDateBrute(AFormatter);
      const Double DerniereModification = LireDateBrute(AFormatter);
      if (auto* P = Autre<TParametresPropriete>()) {
        P->SetDateDerniereMAJSMS(MiseAJourSMS);
        P->SetDateDerniereModification(DerniereModification);
      }
    }
    // Present in both variants; below 11 it follows the two dates just read, from 11 on it comes
    // directly after the options.
    const Double DateDastrel = LireDateBrute(AFormatter);
    if (auto* D = Autre<TParametresDastrel>()) D->SetDateGenerationDastrel(DateDastrel);
    LireAbsences(AFormatter, Avant11);
    LireSeuilsBrevet(AFormatter);
    TypeBlocParametresAncien Quantites{};
    Integer Compte = 0;
    // Read into a local block first, so AQuantites stays untouched if the read fails. The
    // destination must have room for the whole block.
    LireBlocParametresAncien(AFormatter, Quantites, Compte);
    std::copy(Quantites.begin(), Quantites.end(), AQuantites.begin());
    // Checked only where the block's content begins, so AQuantites is already filled when this is
    // raised. The logo and the trailing record come after that content and cannot be located
    // without it.
    if (!ADastrel) throw EExceptionLectureFichier(Texte(SErreurLectureParametresBase));
    ADastrel->Lire(AFormatter);
    LireLogo(AFormatter);
    LireEnregistrementFinal(AFormatter);
  } catch (const EReadError&) {
    // Never half read: the file is refused.
    throw EExceptionAbandonLecture(ErreurInconnue, NouvelleErreur(Texte(SFichierAltere)));
  }
}

}  // namespace qv
