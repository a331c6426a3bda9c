/*
 * Offers three services to the client programs: direct changes of a course's fields, links between
 * a course and its resources, and the product's version of the direct resource service. The first
 * two write on their table themselves after checking the article, except for the school-year
 * shift, which passes each course through the low-level direct service so that what depends on its
 * weeks follows. The third derives from TServiceAccesCoursDirect and hands its record operations
 * to the inherited Do... methods, which also stamp the course; its other operations raise. Each
 * constructor registers its interface and declares its conversions, and the two resource services
 * also tell the proxy which tables their resource numbers refer to.
 */
#include "school/services/teaching/ServicesCoursVlt.h"

#include "core/config/JournalEvenements.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SCreationGenreNonSupporte, u"Création relation CS genre non supporté")
QV_RESOURCESTRING(SModificationGenreNonSupporte, u"Modification relation CS genre non supporté")
QV_RESOURCESTRING(SSemaineHorsAnnee, u"Semaine hors de l'année : %d")
QV_RESOURCESTRING(SCoursNonSupprimeDecalage, u"Cours %d gardé au changement d'année : suppression refusée (codes %s)")

QV_DEFINIR_CLASSE(TServiceCoursVlt, TServiceVlt)
QV_DEFINIR_CLASSE(TServiceRelationCoursRessource, TServiceVlt)
QV_DEFINIR_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)

namespace {

// The cast is made on a reference, so a base of another class raises std::bad_cast at construction
// instead of leaving a null pointer in the service. ABase itself is dereferenced and must not be
// null.
TBaseXiVlt* BaseVlt(TBaseXiDor* ABase) { return &dynamic_cast<TBaseXiVlt&>(*ABase); }

// The weeks moved by ADecalage; a week landing outside 1 to 51 is dropped.
TypeDomaine Decale(TypeDomaine ADomaine, Integer ADecalage) {
  // Bit k is week k: the shift moves every week at once, the mask keeps weeks 1 to 51.
  constexpr uint64_t LSemaines1A51 = TypeDomaine::Masque & ~(uint64_t(1) << 52);
  // Beyond these bounds no week can land in 1 to 51: week 1 moved by 51 gives 52, week 52 moved by
  // -52 gives 0. The test also keeps the shift counts below 64, past which a 64-bit shift is
  // undefined.
  if (ADecalage >= 51 || ADecalage <= -52) return DomaineVide;
  const uint64_t LSemaines = ADomaine.ValeurMasquee();
  // With a shift of 3, weeks 10 and 49 become week 13 alone, since 52 is masked out. A shift of 0
  // would also lose week 52, which is why the caller does not come here for 0.
  return TypeDomaine((ADecalage >= 0 ? LSemaines << ADecalage : LSemaines >> -ADecalage) & LSemaines1A51);
}

// The codes a refusal contains, as numbers in ascending order for the event log: codes 2 and 5
// give "2,5", an empty refusal gives an empty string.
String CodesRefus(const TypeRefus& ARefus) {
  String R;
  for (Integer C = 0; C < cNombreCodesRefus; ++C)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(C))) R += (R.empty() ? u"" : u",") + IntToStr(C);
  return R;
}

}  // namespace

// ---- TServiceCoursVlt ----

TServiceCoursVlt::TServiceCoursVlt(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor)
    : TServiceVlt(AListeProxies, ANetBase, BaseVlt(ABaseXiDor)), FCours(TableDeBase<TXiCours>(ABaseXiDor)) {
  Recenser<IServiceCoursVlt>(cMasqueClientsProduit);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCoursVlt, AListeProxies, ABaseXiDor);
}

void TServiceCoursVlt::ModifierDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaineCours) {
  ModifierArticleVerifie(FCours, ANumeroCours, [&](TypeCours& C) { C.DomaineCours = ADomaineCours; });
}

// Place and duration change in a single write, so no record is ever stored with the new place and
// the old duration.
void TServiceCoursVlt::ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) {
  ModifierArticleVerifie(FCours, ANumeroCours, [&](TypeCours& C) {
    C.Place = APlace;
    C.Duree = ADuree;
  });
}

// Switches the week: present in DomaineAppel, it is taken out; absent, it is put in. Two identical
// calls therefore cancel each other, and a caller wanting a given state must know the present one.
void TServiceCoursVlt::ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine,
                                                       Boolean ASaisieProfesseur) {
  // The parameter is unsigned, so a negative number sent by a caller arrives as a huge value and
  // is refused here too. Nothing has been read or written yet.
  if (ASemaine < 1 || ASemaine > 52) throw EArgumentInvalide(Texte(SSemaineHorsAnnee, {static_cast<Integer>(ASemaine)}));
  ModifierArticleVerifie(FCours, ANumeroCours, [&](TypeCours& C) {
    const Integer S = static_cast<Integer>(ASemaine);
    if (C.DomaineAppel.Contient(S)) {
      // The week leaves both sets whatever ASaisieProfesseur says, so that DomaineAppelSaisieProf
      // never keeps a week that DomaineAppel has just lost.
      C.DomaineAppel.Exclure(S);
      C.DomaineAppelSaisieProf.Exclure(S);
    } else {
      C.DomaineAppel.Inclure(S);
      // DomaineAppelSaisieProf only receives a week that DomaineAppel receives as well. For
      // example week 12 with the flag true enters both sets; with the flag false it enters
      // DomaineAppel alone.
      if (ASaisieProfesseur) C.DomaineAppelSaisieProf.Inclure(S);
    }
  });
}

// Moves the weeks of every course by ADecalage and keeps those inside the given school year, in
// one level for the whole base. Courses left without weeks are deleted, or kept unchanged and
// logged when the deletion is refused. With ADecalage 0 the weeks are only cut to the year.
void TServiceCoursVlt::DecalerTousCoursPourAnneeScolaire(Integer ADecalage, const TypeDomaine& ADomaineAnneeScolaire) {
  const TRef<IServiceCours_DirectBasNiveau> BasNiveau = GetServiceCours_DirectBasNiveau(ListeProxies());
  // The numbers are taken before the loop because the loop deletes courses; walking the table
  // itself would change under the iteration.
  const TCardinalDynArray Cours = NumerosArticlesTels(*FCours, [](const TypeCours&) { return true; });
  // Any failure leaves the loop and undoes the whole shift with this level: a level of its own
  // for each course's change would undo nothing more. The product's own direct service writes in
  // this level; any other (a derived one may do more in its change) is called as it is offered.
  auto* Direct = dynamic_cast<TServiceAccesCoursDirect*>(BasNiveau.get());
  // Direct is a plain pointer into the service held by BasNiveau, which must stay alive until the
  // loop ends. Null means that DoModifierCours is used.
  if (Direct && !Direct->EstServiceDuProduit()) Direct = nullptr;
  DansTransaction(this, [&] {
    // Every course's automatic alternation from the same query object, looked up once.
    const TServiceAccesCoursDirect::TRequetesAlternanceRetenues LRequetes(Direct);
    for (Cardinal N : Cours) {
      TypeCours C;
      // Read at its turn and not in advance: changing a course can also stamp its father, and a
      // record of the father read earlier would write the old stamp back.
      FCours->LireArticleExistant(N, C);
      const auto Nouveau = [&](TypeDomaine D) {
        // The same rule serves the three week sets of a course, so they stay aligned with each
        // other. Moved by 3, a course on weeks 49 and 50 ends up empty.
        return (ADecalage ? Decale(D, ADecalage) : D) * ADomaineAnneeScolaire * DomaineAnneeComplete;
      };
      const TypeDomaine Domaine = Nouveau(C.DomaineCours);
      if (Domaine.EstVide()) {
        // A refusal comes back as a value and does not undo the shift of the other courses,
        // whereas an exception would. The options let locked courses and courses on closed weeks
        // go too.
        const TypeRefus Refus = GetServiceCours(ListeProxies())
                                    ->Supprimer(N, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
        if (!Refus.EstVide())
          AjouterEvenementSiPublie(u"Base", u"Information",
                                   Texte(SCoursNonSupprimeDecalage, {static_cast<Integer>(C.Ident), CodesRefus(Refus)}),
                                   u"", 1);
        // The refused course keeps its former weeks, not shifted: an empty set is never written to
        // it.
        continue;
      }
      C.DomaineCours = Domaine;
      C.DomaineAppel = Nouveau(C.DomaineAppel);
      C.DomaineAppelSaisieProf = Nouveau(C.DomaineAppelSaisieProf);
      // Both branches make the same kind of change, with tags and alternation following the new
      // weeks; they differ in the level, the caller's own for Direct and a nested one for
      // DoModifierCours.
      if (Direct)
        Direct->ModifierCoursDansNiveau(N, C);
      else
        BasNiveau->DoModifierCours(N, C);
    }
  });
}

// ---- TServiceRelationCoursRessource ----

TServiceRelationCoursRessource::TServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListeProxies,
                                                               TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceVlt(AListeProxies, ANetBase, BaseVlt(ABaseXiDor)),
      FLiens(TableDeBase<TXiRelationCoursRessource>(ABaseXiDor)) {
  Recenser<IServiceRelationCoursRessource>(cMasqueClientsProduit);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationCoursRessource, AListeProxies, ABaseXiDor);
  // When the proxy is absent or not of the generic class, the declarations are skipped and the
  // service is registered all the same.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceRelationCoursRessource::IID).get())) {
    const std::vector<TXiClientServeur_*>* Tables = ABaseXiDor->AssocGenre().Tables(InfoType<TypeGenreRessource>());
    const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
    // A resource number means nothing without its genre, since each genre has its own table. The
    // pair of parameter names ties the number to the genre that selects the table; ".Elements"
    // does so for the numbers of an array.
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroRessource", ParGenre, u"AGenreRessource");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"ModifierRessource", u"ANumeroRessource", ParGenre, u"AGenreRessource");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"CreerDepuisTableauRessources", u"ATableauRessources.Elements",
                                          ParGenre, u"AGenre");
  }
}

// Accepts a teacher, group, class or room that exists in the table of its genre. The genre is
// tested first because it selects the table; AMessage lets creation and modification raise their
// own text.
void TServiceRelationCoursRessource::VerifierRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre,
                                                       const String& AMessage) const {
  if (AGenre != Professeur && AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != Salle) throw EArgumentInvalide(AMessage);
  TXi_::VerifierArticle(BaseXiDor()->TableDeGenreRessource(AGenre), ANumeroRessource, false);
}

// Both ends of the link are checked before the record is built. ANumeroCree is assigned only once
// the link is created, so it keeps the caller's value when a check raises.
void TServiceRelationCoursRessource::Creer(Cardinal ANumeroCours, Cardinal ANumeroRessource,
                                           TypeGenreRessource AGenreRessource, Cardinal& ANumeroCree) {
  TXi_::VerifierArticle(TableDeBase<TXiCours>(BaseXi()), ANumeroCours, false);
  VerifierRessource(ANumeroRessource, AGenreRessource, Texte(SCreationGenreNonSupporte));
  TypeRelationCoursRessource L;
  // Gives the fields not set below their initial values; it must come before the three
  // assignments, not after.
  FLiens->InitialiserContenu(L);
  L.NumeroCours = ANumeroCours;
  L.NumeroRessource = ANumeroRessource;
  L.GenreRessource = AGenreRessource;
  ANumeroCree = FLiens->Creer(L);
}

void TServiceRelationCoursRessource::ModifierRessource(Cardinal ANumeroRelationCoursRessource, Cardinal ANumeroRessource,
                                                       TypeGenreRessource AGenreRessource) {
  VerifierRessource(ANumeroRessource, AGenreRessource, Texte(SModificationGenreNonSupporte));
  // Number and genre are replaced in the same write: a new number under the old genre would
  // designate an article of another table. The link stays on its course.
  ModifierArticleVerifie(FLiens, ANumeroRelationCoursRessource, [&](TypeRelationCoursRessource& L) {
    L.NumeroRessource = ANumeroRessource;
    L.GenreRessource = AGenreRessource;
  });
}

TRef<IResultat> TServiceRelationCoursRessource::CreerDepuisTableauRessources(Cardinal ANumeroCours,
                                                                              TypeGenreRessource AGenre,
                                                                              const TCardinalDynArray& ATableauRessources,
                                                                              TypeOptionOperationTableau AOption) {
  TXi_::VerifierArticle(TableDeBase<TXiCours>(BaseXi()), ANumeroCours, false);
  // Tested here although Creer tests it again for each resource: the genre gives the table handed
  // to OperationTableau, so a wrong one must fail the whole call and not each element.
  if (AGenre != Professeur && AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != Salle)
    throw EArgumentInvalide(Texte(SCreationGenreNonSupporte));
  return OperationTableau(this, BaseXiDor()->TableDeGenreRessource(AGenre), TGenreOperationTableau::Creation,
                          ATableauRessources, AOption, [&](Cardinal R) {
                            // The number of each new link is dropped; the caller gets the
                            // IResultat of the array operation.
                            Cardinal N = 0;
                            Creer(ANumeroCours, R, AGenre, N);
                          });
}

// Finds the room by its name, creates it when there is none, then links it to the course. Two
// calls with the same new label give one room and two links.
void TServiceRelationCoursRessource::CreerPourLibelleSalle(Cardinal ANumeroCours, const String& ALibelleSalle) {
  auto* Salles = TableDeBase<TXiSalle>(BaseXi());
  Cardinal Salle_ = Salles->ChercherParNom(ALibelleSalle);
  if (Salle_ == 0) {
    // The room service is preferred when the list offers it; otherwise the room is written in the
    // table with its name and initial values. Either way Salle_ ends up holding the number used
    // for the link.
    if (const TRef<IServiceSalle> Service = ServiceDeListe<IServiceSalle>(ListeProxies())) {
      Service->Creer(ALibelleSalle, Salle_);
    } else {
      TypeSalle S;
      Salles->InitialiserContenu(S);
      S.Nom = ALibelleSalle;
      Salle_ = Salles->Creer(S);
    }
  }
  Cardinal N = 0;
  // Salle is here the resource genre, hence the underscore in the name of the local number Salle_.
  Creer(ANumeroCours, Salle_, Salle, N);
}

void TServiceRelationCoursRessource::Supprimer(Cardinal ANumeroRelationCoursRessource) {
  SupprimerArticleVerifie(FLiens, ANumeroRelationCoursRessource);
}

// Each link goes through Supprimer, so deleting an array or a single link follows the same path.
TRef<IResultat> TServiceRelationCoursRessource::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FLiens, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRessourceCoursDirect ----

TServiceRessourceCoursDirect::TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListeProxies,
                                                           TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceAccesCoursDirect(AListeProxies, ANetBase, ABaseXiDor) {
  // The parent class registers nothing, so this line is what makes the service reachable, and
  // under this interface only.
  Recenser<IServiceRessourceCoursDirect>(cMasqueClientsProduit);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRessourceCoursDirect, AListeProxies, ABaseXiDor);
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceRessourceCoursDirect::IID).get())) {
    const std::vector<TXiClientServeur_*>* Tables = ABaseXiDor->AssocGenre().Tables(InfoType<TypeGenreRessource>());
    const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"ModifierRessources", u"ARessourcesRemplacees.Elements", ParGenre,
                                          u"AGenreRessources");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"ModifierRessources", u"ARessourcesRemplacantes.Elements", ParGenre,
                                          u"AGenreRessources");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"SetDomaineRelationCoursRessource",
                                          u"ANumerosRessourcesRemplacantes.Elements", ParGenre,
                                          u"AGenreRessourcesRemplacantes");
  }
}

// The record is passed by reference down to the inherited operation, so what that operation
// changes in it is seen by the caller.
void TServiceRessourceCoursDirect::CreerSurModele(TypeRelationCoursRessource& AContenuRelation, Cardinal& ANumeroCree) {
  ANumeroCree = DoCreerRelationCoursRessource(AContenuRelation);
}

void TServiceRessourceCoursDirect::ModifierSurModele(Cardinal ANumeroRelation,
                                                     TypeRelationCoursRessource& AContenuRelation) {
  DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
}

TRef<IResultat> TServiceRessourceCoursDirect::SupprimerRelations(const TCardinalDynArray& AListeRelations,
                                                                 TypeOptionOperationTableau AOption) {
  // Each link is deleted by the inherited operation, which also removes its precisions, adjusts
  // the cancellations tied to its resource and stamps the course.
  return OperationTableau(this, TableLiens(), TGenreOperationTableau::Modification, AListeRelations, AOption,
                          [&](Cardinal N) { DoSupprimerRelationCoursRessource(N); });
}

// This operation and the four after it only raise, without reading their arguments. Those with a
// result have no return statement, so LeverMethodeNonImplementeeVeltrac must never come back
// normally.
void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(Cardinal, TypePrecisionsRelation, Cardinal, Cardinal,
                                                               Cardinal, const String&) {
  LeverMethodeNonImplementeeVeltrac();
}
TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(const TCardinalDynArray&, TypeGenreRessource,
                                                                   const TCardinalDynArray&, const TCardinalDynArray&,
                                                                   const TypeDomaineHebdomadaire&,
                                                                   TypeOptionsModifRessource) {
  LeverMethodeNonImplementeeVeltrac();
}
void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(Cardinal) { LeverMethodeNonImplementeeVeltrac(); }
TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(Cardinal, const TypeDomaineHebdomadaire&,
                                                                         TypeGenreRessource, const TCardinalDynArray&,
                                                                         TypeOptionsModifRessource) {
  LeverMethodeNonImplementeeVeltrac();
}
void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(Cardinal, Cardinal, Cardinal) {
  LeverMethodeNonImplementeeVeltrac();
}

QV_SERVICE_LOCAL(TServiceCoursVlt)
QV_SERVICE_LOCAL(TServiceRelationCoursRessource)
QV_SERVICE_LOCAL(TServiceRessourceCoursDirect)

}  // namespace qv
