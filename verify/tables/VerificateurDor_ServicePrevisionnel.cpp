/*
 * Finds forecast services whose links, counts, durations or class structures break the rules of
 * fathers and children, and mends them. In each check, Tester clears AErreur, reads the service
 * and sets AErreur when the rule is broken; the correction then goes through the tables' services
 * and mostly returns a text naming the service. Two checks, the count of children and the class
 * structures, keep Tester's result in a field, so Tester must have run on the same object for the
 * same service before the correction. CorrigerSeul runs one check alone for the two static entry
 * points.
 */
#include "verify/tables/VerificateurDor_ServicePrevisionnel.h"

#include <map>

#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"

namespace qv {

namespace {

// A base without the weighting table gives 0 instead of a main weighting.
Cardinal PonderationDeServicePrevisionnel(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiPonderation>();
  return T ? T->NumeroPonderationPrincipale() : 0;
}

String NumeroDeServicePrevisionnel(Cardinal ANumero) { return u" du ServicePrevisionnel numéro " + IntToStr(ANumero); }

// The service's course (of its line's alignment, else its own); 0 when none or when its line
// cannot be read.
Cardinal CoursDeServicePrevisionnel(TBaseXiDor& ABase, const TypeServicePrevisionnel& AService, Cardinal ANumero) {
  // The queries object may be absent; the service then counts as having no course.
  const auto* Requetes = ABase.Requetes<TRequetesPrevisionnels>();
  if (!Requetes) return 0;
  // The line is tested before the query, so a service naming a lost line gives 0 whatever course
  // it may have. The fathers' repair (check 4) depends on this when it chooses when to read the
  // service again.
  if (AService.NumeroAlignementMatiere != 0 &&
      !ABase.Table<TXiAlignementMatierePrevisionnel>()->ArticleExiste(AService.NumeroAlignementMatiere))
    return 0;
  return Requetes->CoursDeService(ANumero);
}

// Runs the check V over the whole table without the others, by handing the unit correction a list
// that holds it alone. Without a base it returns at once and leaves AErreurMere as it was.
template <class V>
void CorrigerSeul(TBaseXiDor* ABase, TRef<IErreur>& AErreurMere) {
  if (!ABase) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> L;
  L.push_back(std::make_unique<V>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurServicePrevisionnel>(ABase, ABase->Table<TXiServicePrevisionnel>(),
                                                                         AErreurMere, std::move(L));
}

// Writes a whole record: callers read the service first and change the fields they mean to, so the
// others keep the values just read. The caller gets no result back.
void EcrireServicePrevisionnel(Cardinal ANumero, const TypeServicePrevisionnel& AService) {
  AppelGarde(&GetServiceServicePrevisionnel,
             [&](IServiceServicePrevisionnel& S) { S.ModifierSurModele(ANumero, AService); });
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurServicePrevisionnel_Base::CorrecteursReferences() const {
  // Static, since the span returned refers to this array once the method has ended. The first two
  // references can be lost without losing the service; the forecast class and the subject cannot.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroAlignementMatiere"),
      Efface(u"NumeroDiscipline"),
      Supprime(u"NumeroClassePrev"),
      Supprime(u"NumeroMatiere"),
      ParDefaut(u"NumeroPonderation", &PonderationDeServicePrevisionnel),
  };
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurServicePrevisionnel_Base::ReferencesSansCorrecteur() const {
  // No corrector clears this number or deletes the service for it: check 6 works the father out
  // again, from the service itself or from its relation.
  static constexpr const char16_t* cSans[] = {u"NumeroServicePere"};
  return cSans;
}

void TVerificateurServicePrevisionnel::AjouterVerificateurs() {
  // The inherited correctors come first, so that the checks added after them can count on lost
  // references being dealt with. The alignment checks are added before the course check, because a
  // course is looked up through the service's alignment line when it has one.
  TVerificateurServicePrevisionnel_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRegroupementServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceAlignementDuServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherencetDuServicePrevisionnelPere>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursPrevisionnelDuServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNumeroServicePereServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureePositiveServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDureeServicePrevisionnelFils>());
  AjouterVerificationArticle(std::make_unique<TVerificateurStructurePrevServicePrevisionnel>());
}

void TVerificateurServicePrevisionnel::VerifierServicePrevisionnelDe15000A15011(TBaseXiDor* ABaseXi,
                                                                                TRef<IErreur>& AErreurMere) {
  CorrigerSeul<TVerificateurCoherencetDuServicePrevisionnelPere>(ABaseXi, AErreurMere);
}

void TVerificateurServicePrevisionnel::CorrigerAlignementInexistantPourFils(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere) {
  CorrigerSeul<TVerificateurCoherenceAlignementDuServicePrevisionnel>(ABaseXi, AErreurMere);
}

// ---- 1. The count of children

void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S)) return;
  // Kept in the field for CorrigerArticle, which has no other source for the count. With a stored
  // count of 3 and two children found, the service is reported and 2 is then written.
  FNombreRelation = static_cast<Cardinal>(Base->Table<TXiRelationServicesPrevisionnels>()->FilsDirectsDistincts(ANumero).size());
  if (FNombreRelation != S.NombreDeFils)
    AErreur = NouvelleErreur(u"Nombre de fils incohérent pour le ServicePrevisionnel numéro " + IntToStr(ANumero));
}

void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::CorrigerArticle(void* AArticle) {
  // The cast is unchecked: AArticle must point to a TypeServicePrevisionnel. The value is the one
  // left by the last Tester, so testing another service in between would write the wrong count.
  static_cast<TypeServicePrevisionnel*>(AArticle)->NombreDeFils = FNombreRelation;
}

// ---- 2. A grouping's children

void TVerificateurRegroupementServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S) || !S.EstRegroupement) return;
  // Stops at the first child at fault, since one is enough to report the grouping. A child that
  // cannot be read is reported like one that is not a father.
  for (const Cardinal F : Base->Table<TXiRelationServicesPrevisionnels>()->FilsDirectsDistincts(ANumero)) {
    TypeServicePrevisionnel Fils{};
    if (!XiObj()->LireArticle(F, &Fils) || !Fils.EstPere) {
      AErreur = NouvelleErreur(u"Un descendant du regroupement n'est pas père numéro " + IntToStr(ANumero));
      return;
    }
  }
}

String TVerificateurRegroupementServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  if (!Base) return {};
  const auto* Services = static_cast<const TXiServicePrevisionnel*>(XiObj());
  // The children are asked for once, before any of them is deleted or created.
  for (const Cardinal F : Base->Table<TXiRelationServicesPrevisionnels>()->FilsDirectsDistincts(ANumero)) {
    TypeServicePrevisionnel Fils{};
    // Fathers stay as they are, and an unreadable child offers no record to make a father from.
    if (!Services->LireArticle(F, Fils) || Fils.EstPere) continue;
    // Fils was read before this deletion and is the model for the replacement, so the reading must
    // stay ahead of it.
    AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& S) { S.Supprimer(F); });
    Fils.EstPere = true;
    const Cardinal Nouveau = CreationPrevisionnelle<TXiServicePrevisionnel>(
        Base, &GetServiceServicePrevisionnel,
        [&](IServiceServicePrevisionnel& S, Cardinal& ACree) { S.CreerSurModele(Fils, ACree); });
    // The new father gets a number of its own, so it needs its own relation to the grouping.
    CreationPrevisionnelle<TXiRelationServicesPrevisionnels>(
        Base, &GetServiceRelationServicesPrevisionnels,
        [&](IServiceRelationServicesPrevisionnels& S, Cardinal& ACree) { S.Creer(ANumero, Nouveau, ACree); });
    // Asked of the table by number, because the answer concerns the service just created, not the
    // copy in Fils.
    if (Services->EstServicePereActif(Nouveau))
      AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& S) { S.CreerFilsDePere(Nouveau, false); });
    // Read again for each child replaced: the calls above may have changed the grouping, and
    // writing back an older copy would undo that. Two children replaced thus mean two readings,
    // each adding 1 to the count then stored.
    TypeServicePrevisionnel Regroupement{};
    if (Services->LireArticle(ANumero, Regroupement)) {
      ++Regroupement.NombreDeFils;
      EcrireServicePrevisionnel(ANumero, Regroupement);
    }
  }
  return u"Correction descendants du regroupement numéro " + IntToStr(ANumero);
}

// ---- 3. The alignment a service needs

void TVerificateurCoherenceAlignementDuServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeServicePrevisionnel S{};
  // Only a line number of 0 is reported. A number whose line is lost is cleared by the inherited
  // corrector, which brings the service under this test.
  if (XiObj()->LireArticle(ANumero, &S) && S.NumeroAlignementMatiere == 0 &&
      TXiServicePrevisionnel::EstServiceFilsActifAvecDuree(S))
    AErreur = NouvelleErreur(u"Incohérence, pas d'alignement" + NumeroDeServicePrevisionnel(ANumero));
}

String TVerificateurCoherenceAlignementDuServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& S) { S.CreerAlignement(ANumero); });
  return u"Correction ajout alignement pour le ServicePrevisionnel numéro " + IntToStr(ANumero);
}

// ---- 4. A father's alignment and course

void TVerificateurCoherencetDuServicePrevisionnelPere::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S) || !S.EstPere) return;
  // A father may have neither. A line number is enough to report it, and the course is then not
  // looked up.
  if (S.NumeroAlignementMatiere != 0 || CoursDeServicePrevisionnel(*Base, S, ANumero) != 0)
    AErreur = NouvelleErreur(u"Incohérence du ServicePrevisionnel père numéro " + IntToStr(ANumero));
}

String TVerificateurCoherencetDuServicePrevisionnelPere::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Services = static_cast<const TXiServicePrevisionnel*>(XiObj());
  TypeServicePrevisionnel S{};
  if (Base && Services->LireArticle(ANumero, S)) {
    // The service is detached from its line before the line is deleted, each step in its own
    // guarded call.
    if (S.NumeroAlignementMatiere != 0) {
      AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& A) { A.DetacherDAlignement(ANumero, false); });
      AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& A) { A.SupprimerAlignement(ANumero); });
    }
    if (Services->LireArticle(ANumero, S))
      if (const Cardinal Cours = CoursDeServicePrevisionnel(*Base, S, ANumero))
        AppelGarde(&GetServiceCoursPrevisionnel, [&](IServiceCoursPrevisionnel& C) { C.Supprimer(Cours); });
    // Read a third time, so that the count and the state tested are those left by the steps above.
    // Children are made only for an active father that records none, so existing ones are not
    // doubled.
    if (Services->LireArticle(ANumero, S) && S.NombreDeFils == 0 && TXiServicePrevisionnel::EstServicePereActif(S))
      AppelGarde(&GetServiceServicePrevisionnel, [&](IServiceServicePrevisionnel& A) { A.CreerFilsDePere(ANumero, false); });
  }
  return u"Correction pour le ServicePrevisionnel père numéro " + IntToStr(ANumero);
}

// ---- 5. The course a service needs

void TVerificateurCoursPrevisionnelDuServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S) || !TXiServicePrevisionnel::EstServiceFilsAvecDuree(S)) return;
  // The existence of the course is tested, not just its number, so a number that leads to no
  // course is reported as well. The rule covers what EstServiceFilsAvecDuree accepts, whereas the
  // alignment check uses EstServiceFilsActifAvecDuree.
  if (!Base->Table<TXiCoursPrevisionnel>()->ArticleExiste(CoursDeServicePrevisionnel(*Base, S, ANumero)))
    AErreur = NouvelleErreur(u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro " + IntToStr(ANumero));
}

String TVerificateurCoursPrevisionnelDuServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // The course is made from the service's number alone; this method neither reads nor writes the
  // service's record.
  CreationPrevisionnelle<TXiCoursPrevisionnel>(GetBaseXiDor(), &GetServiceCoursPrevisionnel,
                                               [&](IServiceCoursPrevisionnel& C, Cardinal& ACree) {
                                                 C.CreerPourService(ANumero, 0, ACree);
                                               });
  return u"Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro " + IntToStr(ANumero);
}

// ---- 6. The father recorded

void TVerificateurNumeroServicePereServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeServicePrevisionnel S{};
  // The test is existence alone: the number is not compared with the service itself or with its
  // relation.
  if (XiObj()->LireArticle(ANumero, &S) && !XiObj()->ArticleExiste(S.NumeroServicePere))
    GenerationErreurStandard(u"NumeroServicePere incorrect", ANumero, AErreur);
}

String TVerificateurNumeroServicePereServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle& AOptions) {
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S)) return {};
  // A father is recorded as its own father: service 40, when a father, gets NumeroServicePere 40.
  // The relations are not consulted for it.
  if (S.EstPere) {
    S.NumeroServicePere = ANumero;
    EcrireServicePrevisionnel(ANumero, S);
    return u"Correction NumeroServicePere du ServicePrevisionnel père numéro " + IntToStr(ANumero);
  }
  // For a child the relation is the source, and its father must exist before it is recorded.
  const Cardinal Pere = Base->Table<TXiRelationServicesPrevisionnels>()->PereDeService(ANumero);
  if (!XiObj()->ArticleExiste(Pere)) {
    // Nothing has been written, so a second test would find the same error; it is switched off.
    AOptions.Retester = false;
    return u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro " + IntToStr(ANumero);
  }
  S.NumeroServicePere = Pere;
  EcrireServicePrevisionnel(ANumero, S);
  return u"Correction NumeroServicePere du ServicePrevisionnel fils numéro " + IntToStr(ANumero);
}

// ---- 7. The subject-MEF relations of a root

void TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::Tester(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&,
                                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Services = static_cast<const TXiServicePrevisionnel*>(XiObj());
  // Only a root needs these relations, and a single one is enough. This check defines no repair,
  // so its correction is the one inherited from its base class.
  if (Base && Services->EstServiceRacine(ANumero) &&
      Base->Table<TXiRelationServicePrevisionnelMatiereMEF>()->NumerosDeServicePrev(ANumero).empty())
    AErreur = NouvelleErreur(u"Pas de RelationsServiceMatiereMEF numéro " + IntToStr(ANumero));
}

// ---- 8, 9. The durations

void TVerificateurDureePositiveServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeServicePrevisionnel S{};
  // A default-built TypeDuree is the zero duration, so a duration of zero passes; one negative
  // among the three is enough to report.
  if (XiObj()->LireArticle(ANumero, &S) &&
      (S.DureeClasse < TypeDuree{} || S.DureeReduite < TypeDuree{} || S.DureeDedoublee < TypeDuree{}))
    GenerationErreurStandard(u"Des durées sont négatives  : numéro ", ANumero, AErreur);
}

String TVerificateurDureePositiveServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TypeServicePrevisionnel S{};
  if (!XiObj()->LireArticle(ANumero, &S)) return {};
  const TypeDuree Zero{};
  // With no positive duration to keep, setting the negatives to zero would leave a service without
  // any duration. Nothing is written then, and the text says so.
  if (!(S.DureeClasse > Zero) && !(S.DureeReduite > Zero) && !(S.DureeDedoublee > Zero))
    return u"Correction impossible sur durée négative" + NumeroDeServicePrevisionnel(ANumero);
  // The pointers lead into S itself, so the record is changed in place before it is written.
  // Durations of -1, 2 and 0 become 0, 2 and 0.
  for (TypeDuree* D : {&S.DureeClasse, &S.DureeReduite, &S.DureeDedoublee})
    if (*D < Zero) *D = Zero;
  EcrireServicePrevisionnel(ANumero, S);
  return u"Correction des durée négatives  du ServicePrevisionnel numéro " + IntToStr(ANumero);
}

void TVerificateurCoherenceDureeServicePrevisionnelFils::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeServicePrevisionnel S{};
  if (!XiObj()->LireArticle(ANumero, &S) || !TXiServicePrevisionnel::EstServiceFilsAvecDuree(S)) return;
  const TypeDuree Zero{};
  // Each comparison counts as 0 or 1, so the sum is the number of kinds in use. Exactly one is
  // accepted: none is reported just as two or three are.
  const int Positives = (S.DureeDedoublee > Zero) + (S.DureeClasse > Zero) + (S.DureeReduite > Zero);
  if (Positives != 1)
    AErreur = NouvelleErreur(u"Durées de genre différents pour servicePrevisionnel Fils numéro " + IntToStr(ANumero));
}

String TVerificateurCoherenceDureeServicePrevisionnelFils::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TypeServicePrevisionnel S{};
  if (!XiObj()->LireArticle(ANumero, &S)) return {};
  const TypeDuree Zero{};
  // One kind is kept and the others stay at zero, the first positive one winning in the order
  // DureeClasse, DureeReduite, DureeDedoublee. With 2, 1 and 3 in that order, 2 is kept and the
  // other two are dropped. The call below takes them in another order, with Dedoublee before
  // Reduite.
  TypeDuree Classe = Zero, Dedoublee = Zero, Reduite = Zero;
  if (S.DureeClasse > Zero) Classe = S.DureeClasse;
  else if (S.DureeReduite > Zero) Reduite = S.DureeReduite;
  else Dedoublee = S.DureeDedoublee;
  AppelGarde(&GetServiceServicePrevisionnel,
             [&](IServiceServicePrevisionnel& A) { A.ActualisationDuree(ANumero, Classe, Dedoublee, Reduite); });
  return u"Correction Durée du ServicePrevisionnel fils numéro " + IntToStr(ANumero);
}

// ---- 10. A father's class structures

void TVerificateurStructurePrevServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied before any early return: the object serves for one service after another, and numbers
  // left from the previous one would be deleted by Reparer.
  FStructuresASupprimer.Vider();
  TBaseXiDor* Base = GetBaseXiDor();
  TypeServicePrevisionnel S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S) || !TXiServicePrevisionnel::EstServicePereActif(S)) return;
  const TXiStructureClassePrev& Structures = *Base->Table<TXiStructureClassePrev>();
  // One structure may remain for each kind of duration. If one kind has 4, 9 and 12 and another
  // has 15, then 4 and 9 are marked for deletion while 12 and 15 stay.
  std::map<TypeGenreDureePrev, TCardinalDynArray> ParGenre;
  for (const Cardinal N : Base->Table<TXiRelationStructureServiceClassePrev>()->StructuresDeService(ANumero).GetTableau()) {
    TypeStructureClassePrev Structure{};
    // A structure that cannot be read has no known kind; it joins no list and is not marked.
    if (Structures.LireArticle(N, Structure)) ParGenre[Structure.GenreDuree].push_back(N);
  }
  // Ascending within each kind: all but the last go.
  for (const auto& [Genre, Liste] : ParGenre)
    for (size_t I = 0; I + 1 < Liste.size(); ++I) FStructuresASupprimer.Ajouter(Liste[I]);
  if (FStructuresASupprimer.Count() > 0)
    AErreur = NouvelleErreur(u"Trop de structures prev pour service previsionnel numéro " + IntToStr(ANumero));
}

String TVerificateurStructurePrevServicePrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // Deletes what the last Tester marked, without working it out again, so ANumero must be the
  // service that was tested. It serves here for the text alone.
  for (const Cardinal N : FStructuresASupprimer.GetTableau())
    AppelGarde(&GetServiceStructureClassePrev, [&](IServiceStructureClassePrev& S) { S.Supprimer(N); });
  return u"Correction StructurePrev" + NumeroDeServicePrevisionnel(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurServicePrevisionnel, TXiServicePrevisionnel)

}  // namespace qv
