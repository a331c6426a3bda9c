/*
 * Applies a teacher's entry for one service and one period: the settings of the averages, the
 * pupils' bonuses, then the tests with their marks. Each part is an optional child of the root and
 * is handled by its own method. The teacher is checked against the service before anything is
 * written, then again for each existing test and each class the request names. A test made on the
 * way passes its new number on to its marks, so both can come in one request.
 */
#include "webentry/SaisieHttpNotes.h"

#include "school/services/assessment/AppelsGardesNotesDEleve.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The mark code of "no mark"; 0 means no bonus too.
constexpr Word CSansNote = 65534;
}  // namespace

// Gives the service that holds the tests and the period settings. A class's part of a group is
// replaced by the service without class: if 12 is such a part and 40 its service without class,
// the result is 40. When there is none, or for an ordinary service, the number comes back
// unchanged.
Cardinal TSaisieHttpNotes::ServiceDesDevoirs(Cardinal AService) const {
  const auto& Services = *FBaseXi->Table<TXiService>();
  if (!Services.EstServiceDeGroupeDeClasse(AService)) return AService;
  const Cardinal SansClasse = Services.GetServiceSansClasse(AService);
  return SansClasse != 0 ? SansClasse : AService;
}

void TSaisieHttpNotes::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, Racine, u"Service", true);
  const Cardinal Periode = NumeroVerifie(*FXmlDonnee->FPeriodeNotation, Racine, u"Periode");
  // This must stay ahead of the three parts below, as neither ModifierParametres nor ModifierBonus
  // checks the teacher again.
  VerifierProfesseurDuService(P, Service);

  TNoeudXml Noeud;
  if (U.GetNoeud(Noeud, Racine, u"Service")) ModifierParametres(Noeud, Service, Periode);
  if (U.GetNoeud(Noeud, Racine, u"ListeEleves"))
    for (const TNoeudXml& E : ElementsVerifies(Noeud, u"Eleve")) ModifierBonus(E, Service, Periode);
  if (U.GetNoeud(Noeud, Racine, u"ListeDevoirs"))
    for (const TNoeudXml& D : ElementsVerifies(Noeud, u"Devoir")) TraiterDevoir(P, D, Service);
}

// Writes to two places: the general coefficient and the optional flag go to the service received,
// the other settings to the relation between the period and the service given by
// ServiceDesDevoirs. A node whose state is not a modification is left alone.
void TSaisieHttpNotes::ModifierParametres(const TNoeudXml& S, Cardinal AService, Cardinal APeriode) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  FXmlDonnee->FService->GetEtat(Etat, S, u"");
  if (Etat != XmlEtatNoeud_Modification) return;
  // Note and Oui are reused for one setting after another. Each is passed on only when its reader
  // has just returned true, so a value left by an earlier setting is not written by mistake.
  Word Note = 0;
  Boolean Oui = false;
  if (NoteVerifiee(Note, S, u"CoefficientGeneral"))
    AppelGarde(&GetServiceService, [&](IServiceService& X) { X.ModifierCoefficientGeneral(AService, Note, APeriode); });
  if (U.GetBoolean(Oui, S, u"Facultatif"))
    AppelGarde(&GetServiceService, [&](IServiceService& X) { X.ModifierAttributFacultatif(AService, Oui); });

  const Cardinal Relation =
      FBaseXi->Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(APeriode, ServiceDesDevoirs(AService));
  // Without a relation for this period the remaining settings have no row to go to; the two
  // written above stand.
  if (Relation == 0) return;
  using IR = IServiceRelationPeriodeNotationService;
  // Takes the service's method as a member pointer and gives each setting its own guarded call, so
  // a refused one does not keep the next from being applied.
  const auto Appliquer = [&](auto AModifier, auto AValeur) {
    AppelGarde(&GetServiceRelationPeriodeNotationService, [&](IR& X) { (X.*AModifier)(Relation, AValeur); });
  };
  if (NoteVerifiee(Note, S, u"Coefficient")) Appliquer(&IR::ModifierCoefficientService, Note);
  if (U.GetBoolean(Oui, S, u"MoyenneParSousMatiere")) Appliquer(&IR::ModifierMoyenneParSousMatiere, Oui);
  if (U.GetBoolean(Oui, S, u"MoyenneBulletinSurClasse")) Appliquer(&IR::ModifierRefBulletinSurLaClasse, Oui);
  if (U.GetBoolean(Oui, S, u"AvecBonusMalus")) Appliquer(&IR::ModifierAvecBonus, Oui);
  if (U.GetBoolean(Oui, S, u"AvecDevoirSupMoy")) Appliquer(&IR::ModifierUniquementNotesSupA10, Oui);
  if (NoteVerifiee(Note, S, u"PonderationNotePlusHaute")) Appliquer(&IR::ModifierCoefficientNoteHaute, Note);
  if (NoteVerifiee(Note, S, u"PonderationNotePlusBasse")) Appliquer(&IR::ModifierCoefficientNoteBasse, Note);
  TypeArrondi Arrondi{};
  if (U.GetArrondi(Arrondi, S, u"ArrondiEleve")) Appliquer(&IR::ModifierArrondi, Arrondi);
  if (U.GetArrondi(Arrondi, S, u"ArrondiClasse")) Appliquer(&IR::ModifierArrondiMoyClasseGroupe, Arrondi);
}

// Makes, changes or deletes a pupil's bonus row for the period. The pupil's number is required
// even when the element holds no bonus.
void TSaisieHttpNotes::ModifierBonus(const TNoeudXml& E, Cardinal AService, Cardinal APeriode) const {
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
  Word Bonus = 0;
  if (!NoteVerifiee(Bonus, E, u"BonusMalus")) return;
  const Cardinal Relation =
      FBaseXi->Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(APeriode, ServiceDesDevoirs(AService));
  if (Relation == 0) return;
  const auto& Bonus_ = *FBaseXi->Table<TXiRelationEleveService>();
  TypeRelationEleveService Cle{};
  Cle.NumeroEleve = Eleve;
  Cle.NumeroRelationPeriodeNotationService = Relation;
  // An empty bonus is not stored as a row: both 0 and the code for no mark delete an existing row
  // and create nothing where there is none.
  const bool Vide = Bonus == 0 || Bonus == CSansNote;
  // The search replaces the rest of Cle with the stored row, so Cle.Bonus below is the old value.
  // With 150 stored, receiving 150 does nothing, 200 changes the row and 0 deletes it.
  if (const Cardinal Ligne = Bonus_.ChercherEtLireDeCle(Bonus_.FIndexEleve, Cle)) {
    if (Bonus == Cle.Bonus) return;
    AppelGarde(&GetServiceRelationEleveService, [&](IServiceRelationEleveService& X) {
      if (Vide)
        X.Supprimer(Ligne);
      else
        X.ModifierBonus(Ligne, Bonus);
    });
  } else if (!Vide) {
    AppelGarde(&GetServiceRelationEleveService, [&](IServiceRelationEleveService& X) {
      Cardinal Cree = 0;
      X.Creer(Eleve, Relation, Bonus, Cree);
    });
  }
}

// Reads the classes a test is placed in as three parallel lists, where the same index means the
// same class. They must grow together, since the services receive them side by side; without
// ListeClasses all three are empty.
TSaisieHttpNotes::TypePlacements TSaisieHttpNotes::LirePlacements(const TypeParametresHttpSaisie& P,
                                                                  const TNoeudXml& D) const {
  TypePlacements R;
  TNoeudXml Liste;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, D, u"ListeClasses")) return R;
  for (const TNoeudXml& C : ElementsVerifies(Liste, u"Classe")) {
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, C, u"Service");
    // Each class names a service of its own, so the check made on the request's main service does
    // not cover it.
    VerifierProfesseurDuService(P, Service);
    R.Services.push_back(Service);
    R.PeriodesPrincipales.push_back(NumeroVerifie(*FXmlDonnee->FPeriodeNotation, C, u"PeriodePrincipale"));
    R.PeriodesSecondaires.push_back(NumeroVerifie(*FXmlDonnee->FPeriodeNotation, C, u"PeriodeSecondaire"));
  }
  return R;
}

// Handles one test: its number and right, its values, the change its state asks for, then its
// marks. A state other than creation, modification or deletion leaves the test itself untouched,
// but its marks are still entered.
void TSaisieHttpNotes::TraiterDevoir(const TypeParametresHttpSaisie& P, const TNoeudXml& D, Cardinal AService) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TXmlUtilitaireXiVlt& Devoirs = *FXmlDonnee->FDevoir;
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  Devoirs.GetEtat(Etat, D, u"");
  // A test in creation carries the provisional number of the request (negative).
  const bool Exige = Etat == XmlEtatNoeud_Modification || Etat == XmlEtatNoeud_Suppression;
  Cardinal Devoir = NumeroVerifie(Devoirs, D, u"", Exige, Etat == XmlEtatNoeud_Creation);
  const auto& TableDevoirs = *FBaseXi->Table<TXiDevoir>();
  // The service checked is the one stored with the test, not the one the request names: a teacher
  // could otherwise name his own service beside the number of another's test.
  if (Devoir != 0) VerifierProfesseurDuService(P, TableDevoirs.Lire(Devoir).NumeroService);

  TDateTime Date = 0, Publication = 0;
  Word Coefficient = 0, Bareme = 0;
  Boolean Verrouille = false, CommeUnBonus = false, CommeUneNote = false, RamenerSur20 = false;
  String Commentaire;
  // All the values and classes are read before the switch, so one that is refused stops the
  // request before this test is written. The Avec flags keep an absent value apart from one sent
  // as 0 or false.
  const bool AvecDate = U.GetDateTime(Date, D, u"Date", true);
  const bool AvecCoefficient = NoteVerifiee(Coefficient, D, u"Coefficient");
  const bool AvecVerrouille = U.GetBoolean(Verrouille, D, u"Verrouille");
  const bool AvecBonus = U.GetBoolean(CommeUnBonus, D, u"CommeUnBonus");
  const bool AvecNote = U.GetBoolean(CommeUneNote, D, u"CommeUneNote");
  const bool AvecCommentaire = U.GetString(Commentaire, D, u"Commentaire");
  const bool AvecBareme = NoteVerifiee(Bareme, D, u"Bareme");
  const bool AvecRamener = U.GetBoolean(RamenerSur20, D, u"RamenerSur20");
  const bool AvecPublication = U.GetDateTime(Publication, D, u"DatePublication", true);
  const TypePlacements L = LirePlacements(P, D);

  switch (Etat) {
    case XmlEtatNoeud_Creation: {
      // A creation needs all nine values, as there is no stored test to complete them from; with
      // one missing, no test is made.
      if (!(AvecDate && AvecCoefficient && AvecVerrouille && AvecBonus && AvecNote && AvecCommentaire && AvecBareme &&
            AvecRamener && AvecPublication))
        break;
      Cardinal Cree = 0;
      if (AppelGardeCreation<TXiDevoir>(&GetServiceDevoir, [&](IServiceDevoir& X, Cardinal& ACree) {
            // Two flags of the request become the service's pair, optional then bonus:
            // CommeUneNote alone gives true and false, CommeUnBonus gives true and true, neither
            // gives false and false.
            X.Creer(ServiceDesDevoirs(AService), Date, Coefficient, Verrouille, CommeUnBonus || CommeUneNote,
                    CommeUnBonus, Commentaire, Bareme, RamenerSur20, Publication,
                    static_cast<Integer>(L.Services.size()), L.Services, L.PeriodesPrincipales, L.PeriodesSecondaires,
                    ACree);
            Cree = ACree;
          })) {
        // From here on Devoir is the real number, which the marks at the end of the method are
        // attached to.
        Devoir = Cree;
        TypeDevoir Lu;
        // The new test is read back so that the whole record is rewritten with just
        // EstExtraitListe changed; when the flag is already set, nothing is written.
        if (TableDevoirs.LireSiExiste(Devoir, Lu) && !Lu.EstExtraitListe) {
          Lu.EstExtraitListe = true;
          FBaseXi->Table<TXiDevoir>()->Modifier(Devoir, Lu);
        }
      }
      break;
    }
    case XmlEtatNoeud_Modification: {
      // Each value present, in this order, through its own guarded call.
      const auto Si = [&](bool APresent, auto AModifier) {
        // The operation runs inside the guard of its own call, so a refused value does not hold
        // back those after it.
        if (APresent) AppelGarde(&GetServiceDevoir, [&](IServiceDevoir& X) { AModifier(X); });
      };
      Si(AvecDate, [&](IServiceDevoir& X) { X.ModifierDate(Devoir, Date); });
      Si(AvecCoefficient, [&](IServiceDevoir& X) { X.ModifierCoefficient(Devoir, Coefficient); });
      Si(AvecVerrouille, [&](IServiceDevoir& X) { X.ModifierVerrouillage(Devoir, Verrouille); });
      // Both flags must be present because the service takes them combined: an absent one would
      // otherwise be written as false.
      Si(AvecBonus && AvecNote,
         [&](IServiceDevoir& X) { X.ModifierFaculatif(Devoir, CommeUnBonus || CommeUneNote, CommeUnBonus); });
      Si(AvecCommentaire, [&](IServiceDevoir& X) { X.ModifierCommentaire(Devoir, Commentaire); });
      Si(AvecBareme, [&](IServiceDevoir& X) { X.ModifierBareme(Devoir, Bareme); });
      Si(AvecRamener, [&](IServiceDevoir& X) { X.ModifierRamenerSur20(Devoir, RamenerSur20); });
      Si(AvecPublication, [&](IServiceDevoir& X) { X.ModifierDatePublication(Devoir, Publication); });
      // The operation must hand AppelGardeSpecial a success, so it answers true once the call has
      // returned. The lists are passed in the order read, service and periods of a class at the
      // same index.
      AppelGardeSpecial(&GetServiceRelationDevoirService, [&](IServiceRelationDevoirService& X) {
        X.ModifierPeriodesDuDevoirNumeroPourTableau(L.Services, Devoir, L.PeriodesPrincipales, L.PeriodesSecondaires,
                                                    OOT_ContinuerSiErreur);
        return true;
      });
      break;
    }
    case XmlEtatNoeud_Suppression: AppelGarde(&GetServiceDevoir, [&](IServiceDevoir& X) { X.Supprimer(Devoir); }); break;
    default: break;
  }

  // The marks come last, since a test in creation gets its number only in the switch above.
  TNoeudXml Eleves;
  if (U.GetNoeud(Eleves, D, u"ListeEleves"))
    for (const TNoeudXml& E : ElementsVerifies(Eleves, u"Eleve")) ModifierNote(E, Devoir);
}

// Brings one pupil's mark for a test into line with the request, by creating, deleting or changing
// its row. Unlike a bonus, a mark of 0 is a real value and is stored; only the code for no mark
// empties it.
void TSaisieHttpNotes::ModifierNote(const TNoeudXml& E, Cardinal ADevoir) const {
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
  Word Note = 0;
  // With no test number there is nothing to attach a mark to, and an element without a mark leaves
  // the stored one as it is.
  if (ADevoir == 0 || !NoteVerifiee(Note, E, u"Note")) return;
  const auto& Notes = *FBaseXi->Table<TXiNoteDEleve>();
  TypeNoteDEleve Cle{};
  Cle.NumeroDevoir = ADevoir;
  Cle.NumeroEleve = Eleve;
  const Cardinal Ligne = Notes.NumeroDeCle(Notes.FIndexDevoir, Cle);
  // No mark is stored and none is sent, so there is nothing to delete. The cases below rely on
  // this exit: a missing row now means a mark to create.
  if (Ligne == 0 && Note == CSansNote) return;
  if (Ligne == 0) {
    Cardinal Cree = 0;
    CreerNoteDEleve(Note, Eleve, ADevoir, Cree, true);
  } else if (Note == CSansNote) {
    SupprimerNoteDEleve(Ligne, true);
  } else {
    ModifierValeurNoteDEleve(Ligne, Note, true);
  }
}

}  // namespace qv
