/*
 * Works out, without drawing anything, what the timetable construction and file-finding screens
 * show: texts chosen by import kind, the files each kind needs, and the state of banners, button
 * and boxes. ChercherFichiersFicheBasesKrT comes first, since it fills the driver's file and link
 * tables; the row readers, the toggles and the final file list then work on those shared tables by
 * item number. A toggle changes the table alone, so the rows must be read again and passed to the
 * state functions to refresh the screen. The search counter and the dependency lists sit in the
 * global EtatLectureDBaseKrT and are emptied here after use.
 */
#include "imports/bases/administration/VltConstructionBaseKrT.h"

#include <algorithm>
#include <utility>

#include "core/base/Chaines.h"
#include "core/config/DonneesApplication.h"
#include "core/systeme/QVDirectory.h"
#include "imports/timetable/FichiersImportKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"

namespace qv {

namespace {

// A kind listed here makes EtatFicheBasesKrT hand back the previous state before it looks at the
// rows, so a kind that has to drive the banners must stay out of this list.
bool GenreSansEtat(Byte AGenre) {
  return AGenre == cGenreImportAucun || AGenre == cGenreImportConstructionGEP || AGenre == cGenreImportRecuperationGEP ||
         AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}

}  // namespace

TEtatFicheBasesKrT EtatInitialFicheBasesKrT(Byte AGenre) {
  TEtatFicheBasesKrT E;
  E.TexteComplet = Texte(SBandeauBaseTrouveeComplete);
  // Only the texts are set: both banners stay hidden and the button inactive until
  // EtatFicheBasesKrT runs. The absence kind gets its partial text here because some branches of
  // that function leave the text alone for it.
  E.TextePartiel = AGenre == cGenreImportAbsencesDBase ? Texte(SBandeauFichiersManquants) : String();
  return E;
}

TEtatFicheBasesKrT EtatFicheBasesKrT(Byte AGenre, const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                     Cardinal AFichiersTrouves, const TypeSetDonneeImportKRT& ASelection,
                                     TEtatFicheBasesKrT AAvant) {
  if (GenreSansEtat(AGenre)) return AAvant;
  // Starting from a copy of the previous state lets a text that no branch sets survive, such as
  // TexteComplet while the partial banner shows.
  TEtatFicheBasesKrT E = AAvant;
  const bool Absences = AGenre == cGenreImportAbsencesDBase;
  // This case ends before the ticks are looked at. The text asks the user to tick something when
  // the selection is empty, and reports missing data otherwise.
  if (ALignes.empty() || AFichiersTrouves == 0) {
    E.BandeauPartiel = true;
    if (!Absences)
      E.TextePartiel = Texte(ASelection.EstVide() ? SBandeauCochezDonnees : SBandeauDonneesManquantes);
    E.BandeauComplet = false;
    E.BoutonActif = false;
    return E;
  }
  // On by default from here: only a missing constants file or a list without a ticked datum turns
  // it off again, so a ticked datum that lacks a file still lets the user go on.
  E.BoutonActif = true;
  bool Incomplet = false, Coche = false;
  Integer CochesManquantes = 0;
  for (const TLigneFichierOuDonneeKrT& L : ALignes) {
    // Actif covers both presence and choice, so an absent file and an unticked datum alike make
    // the list incomplete.
    if (!L.Actif) {
      // Without the constants the other base's files cannot be read at all.
      if (Absences && L.EstFichier && L.Nom == u"VLT_CONSTANTE.DBF") {
        // Returning at once makes this outrank whatever the remaining rows would say.
        E.BandeauPartiel = true;
        E.TextePartiel = Texte(SBandeauFichierIndispensable);
        E.BandeauComplet = false;
        E.BoutonActif = false;
        return E;
      }
      Incomplet = true;
    }
    if (!L.EstFichier && L.Actif) {
      Coche = true;
      // Missing files count only against ticked data; an unticked datum that lacks files does not
      // bring up the partial banner.
      if (L.Manquant) ++CochesManquantes;
    }
  }
  // The order of the tests sets the priority: nothing ticked, then ticked data lacking files, then
  // a full list, then a list with gaps. With three data, two of them ticked and lacking nothing,
  // Coche is true, CochesManquantes is 0 and Incomplet is true, so the last branch shows the
  // complete banner and does not set its text.
  if (!Coche) {
    E.BandeauPartiel = true;
    E.TextePartiel = Texte(SBandeauAucuneDonnee);
    E.BandeauComplet = false;
    E.BoutonActif = false;
  } else if (CochesManquantes > 0) {
    E.BandeauPartiel = true;
    if (!ASelection.EstVide() && !Absences) E.TextePartiel = Texte(SBandeauDonneesManquantes);
    E.BandeauComplet = false;
  } else if (!Incomplet) {
    E.BandeauPartiel = false;
    E.BandeauComplet = true;
    E.TexteComplet = Texte(SBandeauRecuperationToutes);
  } else {
    E.BandeauPartiel = false;
    E.BandeauComplet = true;
  }
  return E;
}

std::array<bool, 6> BoitesUtilisablesFicheBasesKrT(const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                                    Cardinal AFichiersTrouves) {
  std::array<bool, 6> Utilisables;
  Utilisables.fill(true);
  if (ALignes.empty() || AFichiersTrouves == 0) return Utilisables;
  // The boxes' kinds, in the boxes' order.
  static constexpr TypeDonneeImportKRT Genres[6] = {I_KRT_Cours,  I_KRT_Professeur,    I_KRT_MAJProfesseur,
                                                    I_KRT_Eleve, I_KRT_MAJEleve,      I_KRT_ConseilDeClasse};
  for (size_t B = 0; B < 6; ++B) {
    bool Lignes = false, Coche = false;
    for (const TLigneFichierOuDonneeKrT& L : ALignes)
      if (L.Genre == Genres[B]) {
        Lignes = true;
        // File rows of the kind count towards Lignes but not towards Coche, so a present file
        // alone does not make the box usable.
        Coche = Coche || (!L.EstFichier && L.Actif);
      }
    // Two unticked data of the kind give Lignes true and Coche false, so the box goes off; ticking
    // either one brings it back. A kind without rows stays usable.
    Utilisables[B] = !Lignes || Coche;
  }
  return Utilisables;
}

std::vector<TLigneFichierOuDonneeKrT> LignesFichiersOuDonneesKrT() {
  std::vector<TLigneFichierOuDonneeKrT> R;
  TXiFichierOuDonneeKrTDBase& T = TableFichiersKrTDBase();
  for (Cardinal N : T.ListeNumeros()) {
    TypeFichierOuDonneeKrTDBase I;
    // A number that cannot be read is skipped, so a row's position in the result must not be taken
    // for its item number.
    if (!LireFichierOuDonnee(N, I)) continue;
    // EstManquant is asked about data only; a file's absence already shows in Actif, and its
    // Manquant stays false.
    R.push_back({I.EstFichier, I.Actif, I.NomfichierOuDonnee, !I.EstFichier && EstManquant(N), I.TypeDImport});
  }
  return R;
}

TTextesMessageConstruireBaseKrT TextesMessageConstruireBaseKrT(Byte AGenre) {
  // The fragments used by several notices are built once here, so rewording one reaches each
  // notice that uses it: Copie serves three kinds, CommandeZQ the two ZQ ones.
  const String Continuer = u"\"Continuer\"";
  const String Evaluation =
      u"Si vous disposez d'une version de KRT antérieure à 2006, vous pouvez générer cet export avec la version "
      u"d'évaluation téléchargeable sur le site internet de QUORVALE.";
  const String Copie = u"Pour limiter les risques d'erreur nous vous conseillons d'ouvrir une copie de votre base avec la "
                       u"version d'évaluation.";
  const String CommandeZQ = u"Si vous avez déjà généré les fichiers *.DBF, cliquez sur " + Continuer +
                            u" sinon, annulez et utilisez la commande \"Fichier >  Exporter vers VELTRAC\" d'ZELMORANTIQUE.";
  TTextesMessageConstruireBaseKrT T;
  switch (AGenre) {
    case cGenreImportConstructionKRT:
      T.Caption = u"Construire une base à partir d'KRT";
      T.Messages = {u"La construction d'une base VELTRAC se fait avec l'export généré par le logiciel KRT (de version 2006 "
                    u"ou supérieure).",
                    Evaluation, Copie,
                    u"Si vous avez déjà généré le fichier depuis KRT, cliquez sur " + Continuer +
                        u" sinon, annulez et utilisez la commande \"Fichier > VELTRAC > Exporter avec l'assistant\" d'KRT."};
      break;
    case cGenreImportConstructionZQ:
      T.Caption = u"Construire une base à partir d'ZELMORANTIQUE";
      T.Messages = {u"La construction d'une base VELTRAC se fait avec les fichiers *.DBF générés depuis le logiciel "
                    u"ZELMORANTIQUE (de version 3.1.6.0 ou supérieure).",
                    u"", Copie, CommandeZQ};
      break;
    case cGenreImportRecuperationKRT:
      T.Caption = u"Récupérer des données à partir d'KRT";
      T.Messages = {u"La récupération de données dans VELTRAC se fait avec l'export généré par le logiciel KRT* (version "
                    u"2006 ou supérieure)",
                    u"Si le fichier est déjà généré et à jour, cliquez sur \"continuez\" sinon, cliquez sur \"Annuler\" et "
                    u"utilisez la commande \"Fichier > VELTRAC > Exporter avec l'assistant\" dans KRT.",
                    u"* " + Evaluation + u" Il est préférable de l'utiliser sur une copie de votre base.", u""};
      break;
    case cGenreImportRecuperationZQ:
      T.Caption = u"Récupérer les emplois du temps d'ZELMORANTIQUE";
      T.Messages = {u"La récupération des emplois du temps d'ZELMORANTIQUE nécessaires à la gestion des absences et des "
                    u"retards se fait avec les fichiers *.DBF générés depuis ZELMORANTIQUE (version 3.1.6.0 ou supérieure).",
                    u"", Copie, CommandeZQ};
      break;
    // Another kind gets an empty caption and four empty messages.
    default: break;
  }
  return T;
}

String CaptionFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT: return u"Construire une base à partir d'KRT";
    case cGenreImportConstructionZQ: return u"Construire une base à partir d'Zelmorantique";
    case cGenreImportRecuperationKRT: return u"Récupérer des données depuis KRT";
    case cGenreImportRecuperationZQ: return u"Récupérer des données depuis ZELMORANTIQUE";
    case cGenreImportAbsencesDBase:
      return u"Récupérer les absences à partir des fichiers exportés depuis une base VELTRAC";
    case cGenreImportAbsencesCOBA: return u"Récupérer les absences et retards de COBA";
    case cGenreImportAbsencesRepas: return u"Récupérer les absences à la demi-pension depuis ARC-EN-SELF";
    case cGenreImportAbsencesGEDEP: return u"Récupérer les absences et retards depuis GEDEP";
    case cGenreImportAbsencesTURBOSELF: return u"Récupérer les absences et retards depuis TURBOSELF";
    case cGenreImportAbsencesCONTROLABSENCE: return u"Récupérer les absences et retards depuis CONTROLABSENCE";
    // The GEP caption is the fallback for each kind not listed, whereas the button and folder
    // functions below return an empty string for those.
    default: return u"Importation d'une base GEP";
  }
}

String BoutonFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportConstructionZQ: return u"Construire";
    case cGenreImportRecuperationKRT:
    case cGenreImportRecuperationZQ: return u"Valider";
    case cGenreImportAbsencesDBase:
    case cGenreImportAbsencesCOBA:
    case cGenreImportAbsencesRepas:
    case cGenreImportAbsencesGEDEP:
    case cGenreImportAbsencesTURBOSELF:
    case cGenreImportAbsencesCONTROLABSENCE: return u"Importer";
    default: return {};
  }
}

// These strings are storage names, not display text: changing one would leave the folder saved
// under the old name unread. Construction and recovery from the same product share a name, so a
// folder remembered for one is found again for the other.
String ValeurDossierFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportRecuperationKRT: return u"Base KrT";
    case cGenreImportConstructionZQ:
    case cGenreImportRecuperationZQ: return u"Base ZQ";
    case cGenreImportAbsencesDBase: return u"Base VLT";
    case cGenreImportAbsencesCOBA: return u"COBA";
    case cGenreImportAbsencesRepas: return u"AES";
    case cGenreImportAbsencesGEDEP: return u"GEDEP";
    case cGenreImportAbsencesTURBOSELF: return u"TURBOSELF";
    case cGenreImportAbsencesCONTROLABSENCE: return u"CONTROLABS";
    default: return {};
  }
}

TTitresFicheBasesKrT TitresFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportRecuperationKRT:
    case cGenreImportAbsencesDBase: return {u"BASE KRT:", u"Localisation de l'export KRT"};
    case cGenreImportConstructionZQ:
    case cGenreImportRecuperationZQ: return {u"BASE ZELMORANTIQUE :", u"Localisation des fichiers ZELMORANTIQUE"};
    default: break;
  }
  // The remaining kinds are told apart by whether they have a movement file; without one, both
  // titles come back empty.
  const String Fichier = FichierMouvementsFicheBasesKrT(AGenre);
  if (Fichier.empty()) return {};
  return {u"BASE COBA :", u"Localisation du fichier " + Fichier};
}

// The titles and the file declaration both take the name from here, and both read an empty result
// as "not a movement file kind", so a new system of this sort needs its case here first.
String FichierMouvementsFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportAbsencesCOBA: return u"COBA_MVT.DBF";
    case cGenreImportAbsencesRepas: return u"AES_MVT.DBF";
    case cGenreImportAbsencesGEDEP: return u"GEDEP_MVT.DBF";
    case cGenreImportAbsencesTURBOSELF: return u"TS_MVT.DBF";
    case cGenreImportAbsencesCONTROLABSENCE: return u"CONTROLABS_MVT.DBF";
    default: return {};
  }
}

// New and updated pupils share a colour, as do new and updated teachers. With red in the low byte,
// 0xFF9966 is red 0x66, green 0x99 and blue 0xFF, hence a light blue and not the orange that a
// web-style reading would give.
Cardinal CouleurDonneeImportKRT(TypeDonneeImportKRT ADonnee) {
  switch (ADonnee) {
    case I_KRT_Cours: return 0x66CC66;
    case I_KRT_Eleve:
    case I_KRT_MAJEleve: return 0xFF9966;
    case I_KRT_Professeur:
    case I_KRT_MAJProfesseur: return 0x33CCFF;
    case I_KRT_AbsenceRessource: return 0xFF6699;
    case I_KRT_ConseilDeClasse: return 0xACA0FF;
    default: return 0xFFFFFF;
  }
}

String RepertoireInitialFicheBasesKrT(const String& ASouvenir) {
  // The remembered folder may have been deleted or sit on a drive that is no longer connected, so
  // its existence is checked at each call.
  if (!ASouvenir.empty() && TDirectory::Exists(ASouvenir)) return ASouvenir;
  return RepertoireDonneesApplication();
}

bool ChercherFichiersVLTDBase(ICollectionFluxImportExport* ACollection) {
  // Both tables are initialised before anything is declared, and the data and files are declared
  // before the links that name them.
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  // These names are keys as well as labels: the links below repeat them, accents included, and
  // BasculerDonneeFicheBasesKrT tests for "Constantes". A rename has to be made in all these
  // places.
  static const char16_t* const Donnees[] = {u"Constantes", u"JoursFeriés", u"LettresType",     u"SMSType",
                                            u"Absence",    u"AbsenceInternat", u"AbsenceRepas", u"Retard",
                                            u"Dispense",   u"SuiviAbsenceRetard"};
  static const char16_t* const Fichiers[] = {u"VLT_CONSTANTE.DBF", u"VLT_JOURFERIE.DBF",        u"VLT_LETTRE.DBF",
                                             u"VLT_SMS.DBF",       u"VLT_MOTIFABS.DBF",         u"VLT_ABSENCE.DBF",
                                             u"VLT_ABSENCE_INTERNAT.DBF", u"VLT_ABSENCE_REPAS.DBF", u"VLT_MOTIFRET.DBF",
                                             u"VLT_RETARD.DBF",    u"VLT_DISPENSE.DBF",         u"VLT_SUIVIS.DBF"};
  for (const char16_t* D : Donnees) DeclarerFichierOuDonnee(ACollection, false, D, {}, {}, I_KRT_Tout);
  for (const char16_t* F : Fichiers) DeclarerFichierOuDonnee(ACollection, true, F, {}, {}, I_KRT_Tout);
  // Each row ties one datum to one file and says whether the datum can do without it. A datum may
  // have several files and a file may serve several data: "Absence" requires VLT_ABSENCE.DBF but
  // not VLT_MOTIFABS.DBF, which is also optional for "AbsenceInternat" and "AbsenceRepas".
  static const struct {
    const char16_t *Donnee, *Fichier;
    bool Obligatoire;
  } Liaisons[] = {{u"Constantes", u"VLT_CONSTANTE.DBF", true},
                  {u"JoursFeriés", u"VLT_JOURFERIE.DBF", true},
                  {u"LettresType", u"VLT_LETTRE.DBF", false},
                  {u"SMSType", u"VLT_SMS.DBF", false},
                  {u"Absence", u"VLT_MOTIFABS.DBF", false},
                  {u"Absence", u"VLT_ABSENCE.DBF", true},
                  {u"AbsenceInternat", u"VLT_MOTIFABS.DBF", false},
                  {u"AbsenceInternat", u"VLT_ABSENCE_INTERNAT.DBF", false},
                  {u"AbsenceRepas", u"VLT_MOTIFABS.DBF", false},
                  {u"AbsenceRepas", u"VLT_ABSENCE_REPAS.DBF", false},
                  {u"Retard", u"VLT_MOTIFRET.DBF", false},
                  {u"Retard", u"VLT_RETARD.DBF", true},
                  {u"Dispense", u"VLT_DISPENSE.DBF", true},
                  {u"SuiviAbsenceRetard", u"VLT_SUIVIS.DBF", true}};
  for (const auto& L : Liaisons) DeclarerLiaison(L.Obligatoire, L.Donnee, L.Fichier, I_KRT_Tout);
  return true;
}

bool ChercherFichiersControleAccesDBase(Byte AGenre, ICollectionFluxImportExport* ACollection) {
  const String Fichier = FichierMouvementsFicheBasesKrT(AGenre);
  // Leaving before the tables are touched keeps the previous list in place, which is why
  // ChercherFichiersFicheBasesKrT initialises them itself when this returns false.
  if (Fichier.empty()) return false;
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  DeclarerFichierOuDonnee(ACollection, false, u"Absences", {}, {}, I_KRT_Tout);
  DeclarerFichierOuDonnee(ACollection, true, Fichier, {}, {}, I_KRT_Tout);
  DeclarerLiaison(true, u"Absences", Fichier, I_KRT_Tout);
  return true;
}

Cardinal ChercherFichiersFicheBasesKrT(Byte AGenre, ICollectionFluxImportExport* ACollection) {
  // Zeroed before the search so that the count covers this folder alone and not an earlier one.
  EtatLectureDBaseKrT.NombreFichiersPresents = 0;
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportConstructionZQ:
    case cGenreImportRecuperationKRT:
    case cGenreImportRecuperationZQ: ChercherFichiersKrTDBase(ACollection); break;
    case cGenreImportAbsencesDBase: ChercherFichiersVLTDBase(ACollection); break;
    default:
      // For a kind with no file list, the tables are still initialised, so rows of the previous
      // kind do not stay on the screen.
      if (!ChercherFichiersControleAccesDBase(AGenre, ACollection)) {
        InitialiserTableFichiers();
        InitialiserTableLiaisons();
      }
      break;
  }
  // Reads the count and resets it in one step. The caller must keep the result, because the state
  // functions need it as AFichiersTrouves and the counter no longer has it.
  return std::exchange(EtatLectureDBaseKrT.NombreFichiersPresents, 0);
}

namespace {

String SansExtensionDBF(const String& ANom) {
  // Only ASCII letters are folded, which is enough to compare the extension. "aes_mvt.dbf" gives
  // "aes_mvt", its case kept, while a name that is just ".dbf" has size 4 and comes back whole.
  if (ANom.size() > 4) {
    String Fin = ANom.substr(ANom.size() - 4);
    for (char16_t& C : Fin)
      if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - u'a' + u'A');
    if (Fin == u".DBF") return ANom.substr(0, ANom.size() - 4);
  }
  return ANom;
}

// Turns an item number into what the list displays. An unreadable number gives an empty name that
// does not count as missing. A file is missing when it is not present; a datum that another datum
// depends on is judged by EstManquant and not by its tick.
TFichierLieKrT FichierLie(Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  TFichierLieKrT F;
  if (!LireFichierOuDonnee(ANumero, I)) return F;
  if (I.EstFichier) {
    F.Nom = SansExtensionDBF(I.NomfichierOuDonnee);
    F.Commentaire = I.Commentaire;
    F.Manquant = !I.Actif;
  } else {
    F.Nom = I.NomfichierOuDonnee;
    F.Manquant = EstManquant(ANumero);
  }
  return F;
}

}  // namespace

std::vector<TDonneeFicheBasesKrT> DonneesFicheBasesKrT() {
  // Pairs compare by rank first and by number on a tie: (1, 9) comes before (2, 5), which comes
  // before (2, 7).
  std::vector<std::pair<Cardinal, Cardinal>> Ordre;  // (rank, number)
  TXiFichierOuDonneeKrTDBase& T = TableFichiersKrTDBase();
  for (Cardinal N : T.ListeNumeros()) {
    TypeFichierOuDonneeKrTDBase I;
    if (LireFichierOuDonnee(N, I) && !I.EstFichier) Ordre.emplace_back(I.RangCreation, N);
  }
  std::sort(Ordre.begin(), Ordre.end());
  std::vector<TDonneeFicheBasesKrT> R;
  for (const auto& [Rang, N] : Ordre) {
    TypeFichierOuDonneeKrTDBase I;
    LireFichierOuDonnee(N, I);
    TDonneeFicheBasesKrT D;
    D.Numero = N;
    D.Nom = I.NomfichierOuDonnee;
    D.Coche = I.Actif;
    D.Deploye = I.EstDeploye;
    D.Genre = I.TypeDImport;
    // The answer arrives in the two global lists, so both must be copied into D before the call
    // for the next datum.
    RepartirDependances(N);
    for (Cardinal F : EtatLectureDBaseKrT.DependancesObligatoires) D.Obligatoires.push_back(FichierLie(F));
    for (Cardinal F : EtatLectureDBaseKrT.DependancesFacultatives) {
      TFichierLieKrT Lie = FichierLie(F);
      // The first datum's optional teachers are not shown.
      TypeFichierOuDonneeKrTDBase Fils;
      // The test is on item number 1, not on the position in the list, and on a dependency that is
      // itself a datum with exactly this name; the other optional items of that datum are still
      // listed. Fils is read because FichierLie's result does not tell a file from a datum.
      if (N == 1 && LireFichierOuDonnee(F, Fils) && !Fils.EstFichier && Fils.NomfichierOuDonnee == u"Professeurs") continue;
      D.Complementaires.push_back(std::move(Lie));
    }
    // Missing optional items play no part, and a datum without required items is not marked, since
    // any_of is false on an empty list.
    D.SansFichierObligatoire =
        std::any_of(D.Obligatoires.begin(), D.Obligatoires.end(), [](const TFichierLieKrT& F) { return F.Manquant; });
    R.push_back(std::move(D));
  }
  // Without this the lists would keep the dependencies of the last datum handled.
  EtatLectureDBaseKrT.DependancesObligatoires.clear();
  EtatLectureDBaseKrT.DependancesFacultatives.clear();
  return R;
}

// Five items with one missing give "5 données 1 donnée manquante", and AManquants receives " 1
// donnée manquante", leading space included. With none missing AManquants is set to an empty
// string, so an old value does not linger. The singular is for exactly 1; an empty list gives "0
// données".
String ResumeFichiersLiesKrT(const std::vector<TFichierLieKrT>& AFichiers, String* AManquants) {
  const Integer Manquants = static_cast<Integer>(
      std::count_if(AFichiers.begin(), AFichiers.end(), [](const TFichierLieKrT& F) { return F.Manquant; }));
  const Integer Nombre = static_cast<Integer>(AFichiers.size());
  String Manque;
  if (Manquants > 0)
    Manque = u" " + IntToStr(Manquants) + u" " + Texte(Manquants == 1 ? SDonneeManquante : SDonneesManquantes);
  if (AManquants) *AManquants = Manque;
  return IntToStr(Nombre) + u" " + Texte(Nombre == 1 ? SDonneeUne : SDonneesPlusieurs) + Manque;
}

bool BasculerDonneeFicheBasesKrT(Byte AGenre, Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  if (!LireFichierOuDonnee(ANumero, I) || I.EstFichier) return false;
  // Without its constants nothing of the other base can be read.
  if (AGenre == cGenreImportAbsencesDBase && I.NomfichierOuDonnee == u"Constantes") return false;
  // The flip is made on the local item and reaches the table through Modifier, whose answer
  // becomes the result.
  I.Actif = !I.Actif;
  return TableFichiersKrTDBase().Modifier(ANumero, I);
}

// Unlike the tick, this has no exception for "Constantes", since unfolding a row does not change
// what is imported.
bool BasculerDeploiementFicheBasesKrT(Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  if (!LireFichierOuDonnee(ANumero, I) || I.EstFichier) return false;
  I.EstDeploye = !I.EstDeploye;
  return TableFichiersKrTDBase().Modifier(ANumero, I);
}

std::vector<String> FichiersChoisisFicheBasesKrT() {
  std::vector<String> R;
  for (const TDonneeFicheBasesKrT& D : DonneesFicheBasesKrT()) {
    if (!D.Coche || EstManquant(D.Numero)) continue;
    // Two chosen data may lead to the same file, as "Absence" and "AbsenceRepas" do with
    // VLT_MOTIFABS.DBF. The search in R keeps the first occurrence, and with it the order of the
    // data.
    for (Cardinal F : CollecterFichiers(D.Numero)) {
      TypeFichierOuDonneeKrTDBase I;
      if (LireFichierOuDonnee(F, I) && std::find(R.begin(), R.end(), I.NomfichierOuDonnee) == R.end())
        R.push_back(I.NomfichierOuDonnee);
    }
  }
  return R;
}

Integer HauteurLigneFicheBasesKrT(const TDonneeFicheBasesKrT& ADonnee) {
  if (!ADonnee.Deploye) return 20;
  // The 1 keeps an unfolded datum without items at one line of 20. Three required and five
  // optional items give 20 * 5 = 100: the larger count decides, not the sum.
  const size_t Plus = std::max<size_t>({ADonnee.Obligatoires.size(), ADonnee.Complementaires.size(), 1});
  return static_cast<Integer>(20 * Plus);
}

}  // namespace qv
