/*
 * Runs an appraisal entry in a fixed order: the teacher check, the derived entry's own appraisals,
 * then the comment bank. The appraisal handlers read an element's state and text, check the
 * teacher's right and then call a guarded service or function. A new appraisal is checked with the
 * service, class or pupil the caller passes, an existing one with those stored in its record.
 * Missing rights and malformed numbers stop the request, while an element whose state asks for
 * nothing is passed over.
 */
#include "webentry/SaisieHttpAppreciations_.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "school/services/assessment/AppelsGardesAppreciationsGeneriques.h"
#include "school/services/assessment/AppelsGardesEvaluation.h"
#include "school/services/assessment/AppelsGardesNotationEleves.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The rank of the pupil's distinction for the period, and the highest rank read.
constexpr Cardinal CRangMention = 8;
constexpr Cardinal CRangMax = 0x7FFFFFFF;
// Credits are kept in thousandths in an Integer.
constexpr Double CECTSMax = 2147483.647;
}  // namespace

void TSaisieHttpAppreciations_::TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>&) {
  VerifierDroits(AParametres.GenreUtilisateur == HttpRessource_Enseignant && AParametres.NumeroUtilisateur != 0);
  TraiterAppreciations(AParametres);
  // Reached even when TraiterAppreciations returned early, for example on a closed period: the
  // bank belongs to the user and depends on no class or period.
  TraiterBanque(AParametres);
}

bool TSaisieHttpAppreciations_::EstCloture(Cardinal AClasse, Cardinal APeriode) const {
  // The table takes the period first, the reverse of this method's parameters; both are Cardinal,
  // so a swap would compile unnoticed.
  return FBaseXi->Table<TXiRelationPeriodeNotationClasse>()->EstAppCloturee(APeriode, AClasse);
}

void TSaisieHttpAppreciations_::VerifierAppreciation(const TypeParametresHttpSaisie& P, Cardinal AService,
                                                     Cardinal AClasse) const {
  if (AService != 0)
    VerifierProfesseurDuService(P, AService);
  else
    VerifierProfesseurDeLaClasse(P, AClasse);
}

void TSaisieHttpAppreciations_::VerifierProfesseurDeLEleve(const TypeParametresHttpSaisie& P, Cardinal AEleve) const {
  const auto* Eleves = FBaseXi->Requetes<TRequetesEleveVlt>();
  // Without the query object the check is still made, with class 0, rather than skipped.
  VerifierProfesseurDeLaClasse(P, Eleves ? Eleves->GetClasseDeLEleve(AEleve) : 0);
}

void TSaisieHttpAppreciations_::TraiterAppreciation(const TypeParametresHttpSaisie& P, const TNoeudXml& A,
                                                    Cardinal AEleve, Cardinal APeriode, Cardinal AService,
                                                    Cardinal AClasse) const {
  const TXmlUtilitaireXiVlt& Appreciations = *FXmlDonnee->FAppreciation;
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  Appreciations.GetEtat(Etat, A, u"");
  const Cardinal Rang = GenreVerifie(A, u"", CRangMax);
  String Texte;
  Appreciations.GetLibelle(Texte, A, u"");

  if (Rang == CRangMention) {
    // The distinction is the pupil's for the period, whatever the service.
    VerifierProfesseurDeLaClasse(P, AClasse);
    const Cardinal Mention = NumeroVerifie(*FXmlDonnee->FMention, A, u"");
    const auto& Mentions = *FBaseXi->Table<TXiRelationPeriodeNotationEleve>();
    TypeRelationPeriodeNotationEleve Cle{};
    Cle.NumeroEleve = AEleve;
    Cle.NumeroPeriodeNotation = APeriode;
    // The line is found by pupil and period, because the number in the element is the
    // distinction's. A state that doesn't fit what is stored does nothing: a creation when the
    // line exists, or a change or deletion when it doesn't.
    const Cardinal Ligne = AEleve != 0 && APeriode != 0 ? Mentions.NumeroDeCle(Mentions.FIndexElevePeriode, Cle) : 0;
    if (Ligne != 0 && Etat == XmlEtatNoeud_Modification)
      AppelGarde(&GetServiceRelationPeriodeNotationEleve,
                 [&](IServiceRelationPeriodeNotationEleve& S) { S.ModifierMention(Ligne, Mention); });
    else if (Ligne != 0 && Etat == XmlEtatNoeud_Suppression)
      SupprimerRelationPeriodeNotationEleve(Ligne);
    else if (Ligne == 0 && Etat == XmlEtatNoeud_Creation)
      CreerRelationPeriodeNotationEleve(AEleve, APeriode, Mention);
    return;
  }
  if (Etat == XmlEtatNoeud_Creation) {
    // Nothing is stored yet, so the right can only come from the service and class of the request.
    VerifierAppreciation(P, AService, AClasse);
    CreerAppreciation(AEleve, AClasse, AService, Rang, APeriode, Texte);
    return;
  }
  // Leaves before the number is required, so an element without a change needs no number.
  if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const Cardinal N = NumeroVerifie(Appreciations, A, u"", true);
  const TypeAppreciation Existante = FBaseXi->Table<TXiAppreciation>()->Lire(N);
  // The stored service and class decide. An appraisal of service 12 sent under the element of
  // service 15 is thus checked against service 12.
  VerifierAppreciation(P, Existante.NumeroService, Existante.NumeroClasse);
  if (Etat == XmlEtatNoeud_Modification && !Texte.empty())
    ModifierAppreciationIntitule(N, Texte);
  else
    SupprimerAppreciation(N);
}

// Sets, replaces or deletes the pupil's credit line for one service and period. The caller must
// have checked the teacher's right on the service. The value is validated before the lookups, so a
// malformed one is refused even where there would be nothing to write.
void TSaisieHttpAppreciations_::TraiterECTS(const TNoeudXml& E, Cardinal AEleve, Cardinal AService,
                                            Cardinal APeriode) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  // The credits' text is a decimal number with "," as separator; anything else is refused rather
  // than read as 0.
  const bool AvecECTS = U.Existe(E, u"ECTS");
  Double Valeur = 0;
  if (AvecECTS) {
    String Texte;
    // The upper bound keeps the later conversion within Integer: 2147483.647 times 1000 is
    // 2147483647. Negative values are refused here too, so the thousandths stored are zero or
    // more.
    VerifierXml(U.GetValeur(Texte, TypeHttpDouble, E, u"ECTS") && EssayerReelDecimal(Texte, u',', Valeur) &&
                std::isfinite(Valeur) && Valeur >= 0 && Valeur <= CECTSMax);
  }
  const auto& Relations = *FBaseXi->Table<TXiRelationPeriodeNotationService>();
  const Cardinal Relation = Relations.GetNumeroRelationDeService(APeriode, AService);
  // Credits hang on the relation between period and service; without it, or without a pupil, there
  // is no line to find or create.
  if (Relation == 0 || AEleve == 0) return;
  const Cardinal Ligne = FBaseXi->Table<TXiECTSEleve>()->GetNumeroECTSEleve(AEleve, Relation);
  using IE = IServiceECTSEleve;
  // An absent value is not the same as "0": absent deletes the line, while "0" goes on and is
  // stored as 0 thousandths.
  if (!AvecECTS) {
    if (Ligne != 0) AppelGarde(&GetServiceECTSEleve, [&](IE& S) { S.Supprimer(Ligne); });
    return;
  }
  const Integer Plafond = Relations.Lire(Relation).NombreECTS;
  // The ceiling is in thousandths and counts only when positive. With 6000, "6" is accepted and
  // "6,5" is skipped, leaving the credits already stored as they were.
  if (Plafond > 0 && Valeur > Plafond / 1000.0) return;
  // Half to even, the rounding mode of the floating-point environment.
  const Integer Milliemes = static_cast<Integer>(std::nearbyint(Valeur * 1000));
  // As an example of the rounding above, "0,0625" gives 62.5 and is stored as 62 thousandths.
  AppelGarde(&GetServiceECTSEleve, [&](IE& S) {
    if (Ligne != 0) {
      S.Modifier(Ligne, Milliemes);
    } else {
      Cardinal Cree = 0;
      S.Creer(AEleve, Relation, Milliemes, Cree);
    }
  });
}

// Walks the pupil's services between the first and last dates of the year and returns the first
// subject service of the meta-subject, in the order the query lists them. A missing query, missing
// year parameters or a zero number give 0, the same answer as no match.
Cardinal TSaisieHttpAppreciations_::PremierServiceEleveMetaMatiere(Cardinal AEleve, Cardinal AMetaMatiere) const {
  const auto* Notation = FBaseXi->Requetes<TRequetesServiceNotation>();
  const auto* Annee = FBaseXi->Parametres<TParametresAnnee>();
  if (!Notation || !Annee || AEleve == 0 || AMetaMatiere == 0) return 0;
  const TXiService& Services = *FBaseXi->Table<TXiService>();
  for (Cardinal S : Notation->GetListeServicesDeLElevePourLaPeriode(AEleve, false, Annee->GetPremiereDate(),
                                                                    Annee->GetDerniereDate())) {
    TypeService Service;
    // A listed number whose service can't be read is passed over, and the meta-subject is looked
    // up only for a subject service.
    if (Services.LireSiExiste(S, Service) && Service.GenreService == GS_Matiere &&
        Services.GetNumeroMetaMatiere(S) == AMetaMatiere)
      return S;
  }
  return 0;
}

void TSaisieHttpAppreciations_::TraiterAppreciationAnnuelle(const TypeParametresHttpSaisie& P, const TNoeudXml& AElement,
                                                            Cardinal AEleve, Cardinal AMetaMatiere, Cardinal ANiveau,
                                                            Cardinal AService, bool AFicheScolaire) const {
  TNoeudXml A;
  // A missing Appreciation element means nothing to enter, not an error.
  if (!FXmlDonnee->FUtilitaire->GetNoeud(A, AElement, u"Appreciation")) return;
  const TXmlUtilitaireXiVlt& Annuelles = *FXmlDonnee->FAppreciationAnnuelle;
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  Annuelles.GetEtat(Etat, A, u"");
  String Texte;
  Annuelles.GetLibelle(Texte, A, u"");
  // Pupil and service are parameters so that one rule serves both cases: a creation passes the
  // caller's values, a change or deletion the stored ones. Only one of the two is used, the
  // service for the school record and the pupil for the diploma sheet.
  const auto Verifier = [&](Cardinal AEleve_, Cardinal AService_) {
    if (AFicheScolaire)
      VerifierProfesseurDuService(P, AService_);
    else
      VerifierProfesseurDeLEleve(P, AEleve_);
  };
  if (Etat == XmlEtatNoeud_Creation) {
    // Checked before the zero test, so a teacher without the right is refused even when nothing
    // would be created.
    Verifier(AEleve, AService);
    if (AEleve != 0 && AMetaMatiere != 0) CreerAppreciationAnnuelle(AEleve, AMetaMatiere, ANiveau, AService, Texte);
    return;
  }
  if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const Cardinal N = NumeroVerifie(Annuelles, A, u"", true);
  const TypeAppreciationAnnuelle Existante = FBaseXi->Table<TXiAppreciationAnnuelle>()->Lire(N);
  Verifier(Existante.NumeroEleve, Existante.NumeroService);
  // An empty text turns a modification into a deletion. If the appraisal must be kept, neither
  // branch runs and its old text stays.
  if (Etat == XmlEtatNoeud_Modification && !Texte.empty())
    ModifierLibelleAppreciationAnnuelle(N, Texte);
  else if (!EstAppreciationAnnuelleAConserver(N))
    SupprimerAppreciationAnnuelle(N);
}

// Walks family kinds, then families, then ready-made appraisals. The number of the family just
// created or checked is carried down to the creations below it.
void TSaisieHttpAppreciations_::TraiterBanque(const TypeParametresHttpSaisie& P) const {
  const Cardinal U = P.NumeroUtilisateur;
  const TXmlUtilitaireXiVlt& Familles = *FXmlDonnee->FFamilleGenerique;
  const TXmlUtilitaireXiVlt& Generiques = *FXmlDonnee->FAppreciationGenerique;
  const auto& TableFamilles = *FBaseXi->Table<TXiFamilleGenerique>();
  const auto& TableGeneriques = *FBaseXi->Table<TXiAppreciationGenerique>();
  // The typed null pointer only selects the enumeration; the whole expression is a compile-time
  // constant. The bound makes GenreVerifie limit the number before it is cast to the enumeration.
  constexpr Cardinal GenreMax = static_cast<Cardinal>(QvBornesEnumeration(static_cast<TypeGenreFamilleGenerique*>(nullptr)).Maximum);
  for (const TNoeudXml& T : ElementsVerifies(P.NoeudParametres, u"TypeAppreciation")) {
    const auto Genre = static_cast<TypeGenreFamilleGenerique>(GenreVerifie(T, u"", GenreMax));
    for (const TNoeudXml& C : ElementsVerifies(T, u"Categorie")) {
      TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
      Familles.GetEtat(Etat, C, u"");
      String Libelle;
      Familles.GetLibelle(Libelle, C, u"");
      Cardinal Famille = 0;
      // The number must be read straight after the creation, while the new family is still
      // current. After a refused creation Famille stays 0, and the new appraisals beneath it are
      // skipped.
      if (Etat == XmlEtatNoeud_Creation) {
        // The family created is the current one of its table.
        if (CreerFamilleGeneriqueImport(Genre, Libelle, U)) Famille = TableFamilles.Courant().NumeroArticleCourant();
      } else {
        // An unchanged family comes this way too: it needs a number and the user as its owner
        // because appraisals may be created in it below.
        Famille = NumeroVerifie(Familles, C, u"", true);
        VerifierDroits(TableFamilles.Lire(Famille).NumeroProfesseur == U);
        if (Etat == XmlEtatNoeud_Modification)
          ModifierLibelleFamilleGeneriqueImport(Famille, Libelle);
        else if (Etat == XmlEtatNoeud_Suppression)
          SupprimerFamilleGeneriqueImport(Famille);
      }
      for (const TNoeudXml& A : ElementsVerifies(C, u"Appreciation")) {
        TypeXmlEtatNoeud EtatA = XmlEtatNoeud_Aucun;
        Generiques.GetEtat(EtatA, A, u"");
        if (EtatA == XmlEtatNoeud_Creation && Famille != 0) {
          String Texte;
          Generiques.GetLibelle(Texte, A, u"");
          CreerAppreciationGeneriqueImport(Famille, Texte, U);
        } else if (EtatA == XmlEtatNoeud_Suppression) {
          const Cardinal N = NumeroVerifie(Generiques, A, u"", true);
          // The stored owner of the appraisal itself gives the right to delete it, whatever
          // category it is sent under.
          VerifierDroits(TableGeneriques.Lire(N).NumeroProfesseur == U);
          SupprimerAppreciationGeneriqueImport(N, false);
        }
      }
    }
  }
}

}  // namespace qv
