/*
 * Turns the movement records of an access control system's dBase file into absences, latenesses
 * and missed meals in the current school base, then rewrites the file with its records marked as
 * treated. ImporterMouvementsControleAcces sets the order: apply the movements within a
 * transaction, write the new file under a temporary name, commit, and only then put that file in
 * the original's place. The records read are kept in memory between the first two steps, because
 * the new file is built entirely from them. The import object also holds the temporary file's name
 * and whether it has been placed, which the last step and the destructor rely on.
 */
#include "imports/bases/viescolaire/VltControleAcces.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/systeme/DBase.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/teaching/VltCours.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/Requetes_RegimeEleve.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SAbsenceSingulier, u"absence a été récupérée dans la base.")
QV_RESOURCESTRING(SAbsencePluriel, u"absences ont été récupérées dans la base.")
QV_RESOURCESTRING(SRetardSingulier, u"retard a été récupéré dans la base")
QV_RESOURCESTRING(SRetardPluriel, u"retards ont été récupérés dans la base.")
QV_RESOURCESTRING(SRepasMidiSingulier, u"absence au repas de midi à été récupérée dans la base")
QV_RESOURCESTRING(SRepasMidiPluriel, u"absences au repas du midi ont été récupérées.")
QV_RESOURCESTRING(SRepasSoirSingulier, u"absence au repas du soir a été récupérée dans la base")
QV_RESOURCESTRING(SRepasSoirPluriel, u"absences au repas du soir ont été récupérées.")

const TDescriptionSystemeControleAcces CSystemes[] = {
    {8, u"COBA", u"COBA_MVT.DBF", 8, false},
    {9, u"AES", u"AES_MVT.DBF", 8, false},
    {10, u"GEDEP", u"GEDEP_MVT.DBF", 8, false},
    {13, u"TURBOSELF", u"TS_MVT.DBF", 16, true},
    {14, u"CONTROLABS", u"CONTROLABS_MVT.DBF", 16, false},
};

// Raises when there is no current base, so callers can use the reference without a test.
TBaseXiDor& BaseCourante() {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) throw Exception(u"Base scolaire absente");
  return *Base;
}

// A whole number of the file within [0, AMax]; -1 for any other value.
Int64 EntierLu(Double AValeur, Int64 AMax) {
  // The range is tested before the cast because converting a double that Int64 cannot hold is
  // undefined. With AMax at 10, 7.0 gives 7, while 7.5, 11 and -1 give -1.
  if (!std::isfinite(AValeur) || AValeur < 0 || AValeur > static_cast<Double>(AMax) || AValeur != std::floor(AValeur))
    return -1;
  return static_cast<Int64>(AValeur);
}

// "HH:MM" or "HH:MM:SS" (blanks around ignored) as a time of day.
bool LireHeureArrivee(const String& ATexte, TDateTime& AHeure) {
  const String T(Trim(ATexte));
  // These two lengths put a pair of digits at each step of three, so T[I + 1] stays inside the
  // text. The separator at I + 2 is read only when the text goes on: "08:35" gives 8, 35 and 0
  // seconds.
  if (T.size() != 5 && T.size() != 8) return false;
  Word Parties[3] = {0, 0, 0};
  for (size_t I = 0, Partie = 0; I < T.size(); I += 3, ++Partie) {
    if (T[I] < u'0' || T[I] > u'9' || T[I + 1] < u'0' || T[I + 1] > u'9') return false;
    if (I + 2 < T.size() && T[I + 2] != u':') return false;
    Parties[Partie] = static_cast<Word>((T[I] - u'0') * 10 + (T[I + 1] - u'0'));
  }
  // Only digits and colons have been checked so far; a time such as "25:00" is left for
  // TryEncodeTime to refuse.
  return TryEncodeTime(Parties[0], Parties[1], Parties[2], 0, AHeure);
}

String TexteCompte(Integer ACompte, const TResourceString& ASingulier, const TResourceString& APluriel) {
  return IntToStr(ACompte) + u" " + Texte(ACompte == 1 ? ASingulier : APluriel);
}

}  // namespace

// The enumeration value is the index into CSystemes, so the rows must stay in the order of the
// enumeration. A value past SCA_CONTROLABS gets the SCA_COBA row rather than reading outside the
// table.
const TDescriptionSystemeControleAcces& DescriptionSystemeControleAcces(TypeSystemeControleAcces ASysteme) {
  return CSystemes[ASysteme <= SCA_CONTROLABS ? ASysteme : SCA_COBA];
}

// The name must match exactly, case included. ASysteme keeps its former value when the result is
// false.
bool SystemeControleAccesDeNom(const String& ANom, TypeSystemeControleAcces& ASysteme) {
  for (Byte I = 0; I <= SCA_CONTROLABS; ++I)
    if (ANom == CSystemes[I].Nom) {
      ASysteme = static_cast<TypeSystemeControleAcces>(I);
      return true;
    }
  return false;
}

// One line per counter that is not zero, separated by CR LF: 2 absences and 1 lateness give two
// lines, the first in the plural, the second in the singular. When all four are zero, a single
// message says that nothing was imported.
String MessageBilanMouvements(const TCompteursMouvements& ACompteurs) {
  String Message;
  const auto Ajouter = [&](Integer ACompte, const TResourceString& ASingulier, const TResourceString& APluriel) {
    if (ACompte == 0) return;
    if (!Message.empty()) Message += u"\r\n";
    Message += TexteCompte(ACompte, ASingulier, APluriel);
  };
  Ajouter(ACompteurs.Absences, SAbsenceSingulier, SAbsencePluriel);
  Ajouter(ACompteurs.Retards, SRetardSingulier, SRetardPluriel);
  Ajouter(ACompteurs.RepasMidi, SRepasMidiSingulier, SRepasMidiPluriel);
  Ajouter(ACompteurs.RepasSoir, SRepasSoirSingulier, SRepasSoirPluriel);
  return Message.empty() ? Texte(SAucuneDonneeImporteeMouvements) : Message;
}

// The folder is made absolute, then loses its trailing slashes; a lone "/" is kept, since removing
// it would leave an empty path.
TImportMouvementsControleAcces::TImportMouvementsControleAcces(TypeSystemeControleAcces ASysteme,
                                                               const String& ADossier)
    : FSysteme(ASysteme), FDossier(ExpandFileName(ADossier)) {
  while (FDossier.size() > 1 && FDossier.back() == u'/') FDossier.pop_back();
}

// A copy prepared but not placed is deleted with the object. A caller that postpones
// PlacerReecriture must therefore keep the object alive until then.
TImportMouvementsControleAcces::~TImportMouvementsControleAcces() {
  if (!FCopie.empty() && !FPlacee) TFile::Delete(FCopie);
}

String TImportMouvementsControleAcces::NomFichier() const {
  return IncludeTrailingPathDelimiter(FDossier) + DescriptionSystemeControleAcces(FSysteme).Fichier;
}

// Counters and records start afresh, so a second call does not add to the first. Raises when the
// file is missing or unreadable; changes made before an exception are for the caller's transaction
// to undo.
void TImportMouvementsControleAcces::AppliquerMouvements() {
  FCompteurs = {};
  FMouvements.clear();
  const String Nom = NomFichier();
  if (!TFile::Exists(Nom)) throw Exception(Texte(SMouvementsAbsents, {Nom}));
  std::unique_ptr<TFichierDBase> Fichier = TFichierDBase::Ouvrir(Nom);
  if (!Fichier) throw EDBError(Texte(SMouvementsIllisibles, {Nom}));
  TBaseXiDor& Base = BaseCourante();
  const TXiEleve& Eleves = *Base.Table<TXiEleve>();
  const TRequetesPlaces& Places = *Base.Requetes<TRequetesPlaces>();
  const TParametresGrille& Grille = *Base.Parametres<TParametresGrille>();
  const TParametresLibelle& Libelles = *Base.Parametres<TParametresLibelle>();
  // Lateness used when no arrival time yields a better one, as for the systems that give places
  // instead of times.
  const Cardinal DureeDefaut = Base.Parametres<TParametresAbsenceEleve>()->GetDureeRetardDefaut();
  const Integer PlacesParJour = Grille.PlacesParJour();
  const bool ParHeure = DescriptionSystemeControleAcces(FSysteme).ParHeureArrivee;

  Fichier->Parcourir([&](TFichierDBase& F) {
    // Tested before the record is read, so the list cannot grow past the limit. One record too
    // many abandons the whole import, not just the surplus.
    if (FMouvements.size() >= cMaxMouvementsControleAcces)
      throw Exception(Texte(SMouvementsTropNombreux, {Nom, static_cast<Integer>(cMaxMouvementsControleAcces)}));
    TypeRegenerationFichier M;
    M.IDMVT = F.LireNombre(u"ID_MVT");
    M.DATEMVT = F.LireDate(u"DATE_MVT");
    M.HEUREMVT = F.LireChaine(u"HEURE_MVT");
    M.IDPROF = F.LireNombre(u"ID_PROF");
    M.IDELEVE = F.LireNombre(u"ID_ELEVE");
    M.ITYPE = String(Trim(F.LireChaine(u"TYPE")));
    M.HEURERET = F.LireChaine(u"HEURE_RET");
    const bool DejaTraite = F.LireNombre(u"TRAITE") == 1;
    // An ident that is zero, negative, fractional or too large ends as student number 0; the
    // record is then kept for the rewriting but not applied.
    const Int64 IdentEleve = EntierLu(M.IDELEVE, 0xFFFFFFFF);
    const Cardinal Eleve = IdentEleve >= 1 ? Eleves.NumeroDeIdent(static_cast<Cardinal>(IdentEleve)) : 0;
    const Integer PremierePlace = M.DATEMVT > 0 ? Places.PremierePlaceDeDate(M.DATEMVT) : -1;

    // The first place of the day is the starting point, refined below. Meals need no more than
    // this, as they are recorded by date.
    Integer Place = PremierePlace;
    Integer Fin = -1;
    Cardinal Duree = DureeDefaut;
    bool Valide = PremierePlace >= 0;
    if (ParHeure) {
      // The place of the day that holds the time of arrival, the lateness counted from its start.
      TDateTime Heure = 0;
      // With an unreadable time, or one outside the places of the day, the record stays valid: it
      // keeps the day's first place and the default lateness.
      if (Valide && LireHeureArrivee(M.HEURERET, Heure)) {
        const std::optional<Integer> DansJour = Places.PlaceDuJourDeHeure(Heure);
        if (DansJour) {
          Place += *DansJour;
          const TDateTime DebutHeure = Libelles.GetHeure(H_Debut, static_cast<Cardinal>(*DansJour));
          // Times are fractions of a day, hence 1440 for minutes. The small addition keeps a whole
          // number of minutes from falling to the one below through rounding, such as 14.9999999
          // becoming 14. A start at 8:00 and an arrival at 8:12:40 give 12.
          if (DebutHeure < Heure) Duree = static_cast<Cardinal>(std::floor((Heure - DebutHeure) * 1440 + 1e-6));
        }
      }
      // An absence covers its one place.
      Fin = Place;
    } else {
      // Places in the file are counted from 1 within the day; a value beyond the day's number of
      // places is read as -1.
      const Int64 Debut = EntierLu(F.LireNombre(u"ID_SDEB"), PlacesParJour);
      const Int64 Dernier = EntierLu(F.LireNombre(u"ID_SFIN"), PlacesParJour);
      M.IDSDEB = Debut > 0 ? static_cast<Cardinal>(Debut) : 0;
      M.IDSFIN = Dernier > 0 ? static_cast<Cardinal>(Dernier) : 0;
      // If the day's first place is 100, a start of 3 gives place 102. An absence or a lateness
      // without a usable start is invalid, whereas a meal remains valid without one.
      if (Debut >= 1) Place = PremierePlace + static_cast<Integer>(Debut) - 1;
      else if (M.ITYPE == u"A" || M.ITYPE == u"R") Valide = false;
      if (M.ITYPE == u"A") {
        // The last place is included: with a first place of 100, the range 3 to 5 covers 102 to
        // 104. An end before the start invalidates the record.
        if (Dernier < Debut || Dernier < 1) Valide = false;
        else Fin = PremierePlace + static_cast<Integer>(Dernier) - 1;
      }
    }
    if (Eleve != 0 && !DejaTraite && Valide) Appliquer(M, Eleve, Place, Fin, Duree);
    // Set on skipped records too, such as those with an unknown student or an invalid place, so a
    // later import of the rewritten file does not try them again.
    M.TRAITE = 1;
    FMouvements.push_back(M);
    // Depends on the place alone: a record already treated, or whose student is unknown, still
    // marks the teacher's roll call.
    if (Valide) MarquerAppel(M.IDPROF, Place);
    if (FProgression) FProgression(static_cast<Cardinal>(FMouvements.size()));
    return false;
  });
}

// Expects a student number other than 0 and a valid place. A type other than A, R, M or S changes
// nothing, and a counter rises only when the guarded service call reports success.
void TImportMouvementsControleAcces::Appliquer(const TypeRegenerationFichier& AMouvement, Cardinal AEleve,
                                               Integer APlace, Integer AFin, Cardinal ADuree) {
  if (AMouvement.ITYPE == u"A") {
    AppliquerAbsence(AEleve, APlace, AFin);
  } else if (AMouvement.ITYPE == u"R") {
    if (AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) {
          Cardinal Cree = 0;
          S.Creer(AEleve, static_cast<Cardinal>(APlace), 0, ADuree, 0, Cree);
        }))
      ++FCompteurs.Retards;
  } else if (AMouvement.ITYPE == u"M" || AMouvement.ITYPE == u"S") {
    AppliquerRepas(AEleve, AMouvement.ITYPE == u"S", AMouvement.DATEMVT);
  }
}

// Both bounds are included. An absence that overlaps an existing one extends it instead of
// creating a second; without an overlap a new one is created.
void TImportMouvementsControleAcces::AppliquerAbsence(Cardinal AEleve, Integer ADebut, Integer AFin) {
  TBaseXiDor& Base = BaseCourante();
  TXiAbsenceEleve& Absences = *Base.Table<TXiAbsenceEleve>();
  TypeAbsenceEleve Nouvelle;
  Absences.InitialiserContenu(Nouvelle);
  Nouvelle.PlaceDebut = static_cast<Cardinal>(ADebut);
  Nouvelle.PlaceFin = static_cast<Cardinal>(AFin);
  Nouvelle.NumeroEleve = AEleve;
  const TCardinalDynArray Liste = Absences.GetListeAbsencesDEleve(AEleve);  // in start order
  bool Chevauche = false;
  for (size_t I = 0; I < Liste.size(); ++I) {
    TypeAbsenceEleve Existante = Absences.Lire(Liste[I]);
    // Sharing one place is enough to overlap, being adjacent is not: an existing 10 to 12 overlaps
    // a new 12 to 14 but not a new 13 to 14.
    if (Existante.PlaceDebut > Nouvelle.PlaceFin || Existante.PlaceFin < Nouvelle.PlaceDebut) continue;
    // Set before the test on the next absence, so that giving up there also prevents the creation
    // below. With 10 to 12 and 15 to 16 existing, a new 11 to 15 is dropped.
    Chevauche = true;
    // Reaching the student's next absence too: nothing is changed.
    if (I + 1 < Liste.size() && Absences.Lire(Liste[I + 1]).PlaceDebut <= Nouvelle.PlaceFin) break;
    // The existing absence becomes the union of both: 10 to 12 with a new 11 to 14 gives 10 to 14,
    // its other fields being kept.
    Existante.PlaceDebut = std::min(Existante.PlaceDebut, Nouvelle.PlaceDebut);
    Existante.PlaceFin = std::max(Existante.PlaceFin, Nouvelle.PlaceFin);
    const Cardinal N = Liste[I];
    if (AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.Modifier(N, Existante); }))
      ++FCompteurs.Absences;
    break;
  }
  if (!Chevauche && AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) {
        Cardinal Cree = 0;
        S.Creer(Nouvelle, true, Cree);
      }))
    ++FCompteurs.Absences;
  // Runs whether or not an absence was created or changed, and its result does not affect the
  // counters.
  AppelGardeResultat(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { return S.RegrouperContinues(AEleve); });
}

// A student's meals of one date share a single record, with a set of states for each kind of meal.
// The record is created when absent, otherwise only the states of the meal concerned are prepared
// for the change.
void TImportMouvementsControleAcces::AppliquerRepas(Cardinal AEleve, bool ASoir, TDateTime ADate) {
  TBaseXiDor& Base = BaseCourante();
  const TypeGenreRepasEleve Genre = ASoir ? RepasSoir : RepasMidi;
  const TRequetesRegimeEleve* Regimes = Base.Requetes<TRequetesRegimeEleve>();
  // A student not expected at this meal on that date cannot miss it: nothing is written or
  // counted.
  if (!Regimes || !Regimes->EleveMangeAuRepas(AEleve, Genre, ADate)) return;
  const TXiAbsenceRepas& Repas = *Base.Table<TXiAbsenceRepas>();
  const Cardinal N = Repas.GetNumeroAbsenceRepas(AEleve, ADate);
  bool Fait = false;
  if (N == 0) {
    Fait = AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) {
      Cardinal Cree = 0;
      S.Creer(AEleve, ADate, Genre, TypeSetEtatAbsenceRepas{EAR_Validee}, Cree);
    });
  } else {
    TypeSetEtatAbsenceRepas Etats = Repas.Lire(N).GenreAbsenceRepas[Genre];
    // A meal already validated is not counted again, so a repeated movement has no effect.
    if (Etats.Contient(EAR_Validee)) return;
    Etats.Inclure(EAR_Validee);
    // A meal still to come stays planned as well.
    if (ADate > Date()) Etats.Inclure(EAR_Prevue);
    Fait = AppelGarde(&GetServiceAbsenceRepas,
                      [&](IServiceAbsenceRepas& S) { S.ModifierGenresRepas(N, Genre, Etats); });
  }
  if (Fait) ++(ASoir ? FCompteurs.RepasSoir : FCompteurs.RepasMidi);
}

// Adds the week of the place to the weeks in which the course's roll call is recorded. An unusable
// ident, an unknown teacher or a base without courses is silently ignored.
void TImportMouvementsControleAcces::MarquerAppel(Double AIdentProfesseur, Integer APlace) {
  const Int64 Ident = EntierLu(AIdentProfesseur, 0xFFFFFFFF);
  if (Ident < 1 || APlace < 0) return;
  TBaseXiDor& Base = BaseCourante();
  const TXiCours& Cours = *Base.Table<TXiCours>();
  if (Cours.NombreArticles() == 0) return;
  const Cardinal Professeur = Base.Table<TXiProfesseur>()->NumeroDeIdent(static_cast<Cardinal>(Ident));
  if (Professeur == 0) return;
  Integer PlaceSemaine = 0;
  const Integer Semaine = Base.Requetes<TRequetesPlaces>()->SemaineDePlace(APlace, PlaceSemaine);
  // The teacher's courses held at that place, in the weeks they are given (neither cancelled nor
  // replaced).
  for (const auto& [Numero, Domaine] :
       TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(Professeur, APlace, APlace, false)) {
    if (!Domaine.Contient(Semaine)) continue;
    // Many movements may point to the same course and week; the first one writes, the others find
    // the week present. The search ends at the first course held that week, whether or not it had
    // to be changed.
    if (!Cours.Lire(Numero).DomaineAppel.Contient(Semaine))
      ModifierSemaineDansDomaineAppelCours(Numero, static_cast<Cardinal>(Semaine), false);
    break;
  }
}

// Must follow AppliquerMouvements, whose records make up the whole content. The original file is
// not touched, and a failure comes back as false with its reason in ARaison.
bool TImportMouvementsControleAcces::PreparerReecriture(String& ARaison) {
  ARaison.clear();
  const TDescriptionSystemeControleAcces& D = DescriptionSystemeControleAcces(FSysteme);
  try {
    TRef<IExportTable> Table = CreerExportDBase(D.Fichier);
    TRef<IChampExportNum> IdMvt, IdProf, IdEleve, SDeb, SFin, Traite;
    TRef<IChampExportDate> DateMvt;
    TRef<IChampExportChaine> HeureMvt, Genre, HeureRet;
    Table->AjouterChampNumerique(u"ID_MVT", D.LargeurIdentifiant, 0, u"", IdMvt);
    Table->AjouterChampDate(u"DATE_MVT", 8, u"", DateMvt);
    Table->AjouterChampChaine(u"HEURE_MVT", 12, u"", HeureMvt);
    Table->AjouterChampNumerique(u"ID_PROF", 8, 0, u"", IdProf);
    Table->AjouterChampNumerique(u"ID_ELEVE", 8, 0, u"", IdEleve);
    Table->AjouterChampNumerique(u"ID_SDEB", 8, 0, u"", SDeb);
    Table->AjouterChampNumerique(u"ID_SFIN", 8, 0, u"", SFin);
    Table->AjouterChampChaine(u"TYPE", 1, u"", Genre);
    Table->AjouterChampChaine(u"HEURE_RET", 12, u"", HeureRet);
    Table->AjouterChampNumerique(u"TRAITE", 1, 0, u"", Traite);
    // A dBase header describes the fields, so all of them are declared before it is written.
    Table->EcrireEntete();
    for (const TypeRegenerationFichier& M : FMouvements) {
      Table->NouvelEnregistrement();
      IdMvt->SetValeur(M.IDMVT);
      DateMvt->SetDate(M.DATEMVT);
      HeureMvt->SetValeur(M.HEUREMVT, true);
      IdProf->SetValeur(M.IDPROF);
      IdEleve->SetValeur(M.IDELEVE);
      // Systems that work by arrival time have no places read from their file, so both columns are
      // written as 0.
      SDeb->SetValeur(D.ParHeureArrivee ? 0 : M.IDSDEB);
      SFin->SetValeur(D.ParHeureArrivee ? 0 : M.IDSFIN);
      Genre->SetValeur(M.ITYPE, true);
      HeureRet->SetValeur(M.HEURERET, true);
      Traite->SetValeur(M.TRAITE);
      Table->EcrireEnregistrement();
    }
    TRef<IFluxImportExport> Flux;
    Table->Terminer(Flux);
    TStream* S = Flux ? Flux->GetFlux() : nullptr;
    if (!S) throw Exception(u"flux absent");
    TBytes Octets(static_cast<size_t>(std::max<Int64>(S->GetSize(), 0)));
    // Reading starts at the current position, so the stream is rewound first. A short read is then
    // an error, since a truncated table must not replace the original.
    S->Seek(0, TSeekOrigin::soBeginning);
    if (S->Read(Octets.data(), static_cast<Int64>(Octets.size())) != static_cast<Int64>(Octets.size()))
      throw Exception(u"flux incomplet");
    // Beside the original, hidden, named after the process: never a name the system reads.
    const String Copie = IncludeTrailingPathDelimiter(FDossier) + u"." + D.Fichier + u"-" +
                         IntToStr(static_cast<Integer>(::getpid())) + u".tmp";
    const int Erreur = EcrireFichierAtomique(Copie, Octets.data(), Octets.size(), 0644);
    if (Erreur != 0) {
      ARaison = Utf8VersString(std::error_code(Erreur, std::generic_category()).message());
      return false;
    }
    // Recorded only once the file is completely written: PlacerReecriture takes a name here as
    // proof that there is a copy to place.
    FCopie = Copie;
    return true;
  } catch (const Exception& E) {
    ARaison = E.Message();
  } catch (const std::exception& E) {
    ARaison = Utf8VersString(E.what());
  }
  return false;
}

// Calling it again after a success returns true without doing anything. Without a prepared copy it
// returns false and leaves ARaison empty.
bool TImportMouvementsControleAcces::PlacerReecriture(String& ARaison) {
  ARaison.clear();
  if (FCopie.empty() || FPlacee) return FPlacee;
  const String Nom = NomFichier();
  const String Sauvegarde = ChangeFileExt(Nom, u".BAK");
  // The original is saved first, COBA_MVT.DBF as COBA_MVT.BAK for instance. If that fails, the
  // original stays in place and ARaison holds the backup's path.
  if (TFile::Exists(Nom) && !RemplacerParCopie(Nom, Sauvegarde)) {
    ARaison = Sauvegarde;
    return false;
  }
  // The copy lies in the same folder, so the rename replaces the original in one step and a reader
  // finds either the old file or the new one, not a partial one.
  if (std::rename(StringVersUtf8(FCopie).c_str(), StringVersUtf8(Nom).c_str()) != 0) {
    ARaison = Utf8VersString(std::error_code(errno, std::generic_category()).message());
    return false;
  }
  ForcerDossierSurDisque(Nom);
  FPlacee = true;
  return true;
}

TResultatImportMouvements ImporterMouvementsControleAcces(TImportMouvementsControleAcces& AImport, bool APlacer) {
  TResultatImportMouvements R;
  TRef<ITransactionBase> Niveau = BaseCourante().DebuterTransaction(cModeTransactionNormal);
  // Emptying Niveau first means the transaction is cancelled at most once. An exception from the
  // cancellation is swallowed so that the caller still gets the result with its message.
  const auto Annuler = [&] {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      try {
        N->Annuler();
      } catch (...) {
      }
    }
  };
  try {
    AImport.AppliquerMouvements();
  } catch (...) {
    Annuler();
    R.Message = Texte(SImportMouvementsEchec);
    return R;
  }
  String Raison;
  // Done before the commit: if the new file cannot be written, the base is rolled back too.
  // Otherwise the movements would be in the base while the file still showed them as untreated.
  if (!AImport.PreparerReecriture(Raison)) {
    Annuler();
    R.Message = Texte(SMouvementsNonReecrits, {AImport.NomFichier(), Raison});
    return R;
  }
  try {
    std::exchange(Niveau, {})->Valider();
  } catch (...) {
    Annuler();
    R.Message = Texte(SImportMouvementsEchec);
    return R;
  }
  R.Compteurs = AImport.Compteurs();
  R.Message = MessageBilanMouvements(R.Compteurs);
  R.Reussi = true;
  // The base is already committed here, so a failed placement adds a line to the message but
  // leaves Reussi true. When APlacer is false, calling PlacerReecriture is left to the caller.
  if (APlacer && !AImport.PlacerReecriture(Raison))
    R.Message += u"\r\n" + Texte(SMouvementsNonPlaces, {AImport.NomFichier(), AImport.NomCopie(), Raison});
  return R;
}

}  // namespace qv
