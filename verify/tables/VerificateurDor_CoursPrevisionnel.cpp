/*
 * Checks and repairs forecast courses, which hang either from one forecast service or from one
 * alignment of services. The reference correctors come first, then ten checks registered in a
 * fixed order: ownership by service or alignment, duplicates, durations, level, and last the
 * compositions. A test reads the record afresh and leaves AErreur null when it finds no fault.
 * Some tests also keep what they found in a field (the alignment, the duplicate courses, the
 * expected level), which the correction of the same article then uses, so a correction must follow
 * its own test.
 */
#include "verify/tables/VerificateurDor_CoursPrevisionnel.h"

#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/UtilitaireDor_Duree.h"

namespace qv {

namespace {

// The most compositions a forecast course holds.
constexpr Integer cCompositionsCoursPrevisionnel = 16;

// Ending shared by the fault and repair texts; it starts with a space because it is appended
// directly to them.
String NumeroDeCoursPrevisionnel(Cardinal ANumero) { return u" pour le CoursPrevisionnel numéro " + IntToStr(ANumero); }

// The length of one grid place, or a zero duration without a base or grid parameters. Callers must
// treat zero as unknown: the duration test below stops on it, having no step to measure against.
TypeDuree DureePlaceDeCoursPrevisionnel(TBaseXiDor* ABase) {
  const auto* Grille = ABase ? ABase->Parametres<TParametresGrille>() : nullptr;
  return Grille ? TypeDuree::Creer(Grille->DureePlace()) : TypeDuree{};
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurCoursPrevisionnel_Base::CorrecteursReferences() const {
  // A lost level is merely cleared, since the level check can work it out again from the service
  // or the alignment. A lost service or alignment takes the course with it, because nothing else
  // says what the course belongs to.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
      Supprime(u"NumeroServicePrev"),
      Supprime(u"NumeroAlignementPrev"),
  };
  return cCorrecteurs;
}

// The order matters: the first check leaves a course with a single owner where it can, and the
// later ones reason on a service or an alignment taken alone. The level check, for instance, looks
// at the service first and falls back on the alignment.
void TVerificateurCoursPrevisionnel::AjouterVerificateurs() {
  TVerificateurCoursPrevisionnel_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurServicePrevisionnel2DeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureesCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDureeTotalCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceNiveauDeCoursPrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursPrevisionnelPourServicePrevisionnel>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCompositionCoursPrevisionnel>());
}

// ---- 1, 2: a service and an alignment, or neither

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Tester(Cardinal ANumero,
                                                                               TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCoursPrevisionnel C{};
  if (XiObj()->LireArticle(ANumero, &C) && C.NumeroServicePrev != 0 && C.NumeroAlignementPrev != 0)
    AErreur = NouvelleErreur(u"NumeroAlignementPrev * NumeroServicePrev incorrect" + NumeroDeCoursPrevisionnel(ANumero));
}

// Chooses which of the two owners stays. The count is taken on the alignment the service itself
// declares, not on the one written in the course. If service 12 declares an alignment of 3
// services, the course keeps its alignment and loses the service; if it declares none, or one
// where it is alone, the count is below 2 and the course keeps the service.
void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCoursPrevisionnel*>(AArticle);
  TBaseXiDor* Base = GetBaseXiDor();
  if (!Base) return;
  const TXiServicePrevisionnel& Services = *Base->Table<TXiServicePrevisionnel>();
  const auto* Cours = static_cast<const TXiCoursPrevisionnel*>(XiObj());
  const Cardinal Alignement = Services.AlignementDe(C.NumeroServicePrev);
  const Cardinal Nombre = Alignement ? Services.NombreDeServicesDeAlignement(Alignement) : 0;
  // The course wanted already existing, the copy is written unchanged and the re-test deletes it.
  if (Nombre < 2) {
    // The pair looked up is the one the record would hold once corrected, so that two courses
    // never end up with the same service and no alignment. The other branch does the same for the
    // alignment.
    if (Cours->ChercherParServiceEtAlignement(C.NumeroServicePrev, 0) == 0) C.NumeroAlignementPrev = 0;
  } else if (Cours->ChercherParServiceEtAlignement(0, C.NumeroAlignementPrev) == 0) {
    C.NumeroServicePrev = 0;
  }
}

void TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel::Tester(Cardinal ANumero,
                                                                               TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCoursPrevisionnel C{};
  if (XiObj()->LireArticle(ANumero, &C) && C.NumeroServicePrev == 0 && C.NumeroAlignementPrev == 0)
    AErreur = NouvelleErreur(u"NumeroAlignementPrev + NumeroServicePrev incorrect" + NumeroDeCoursPrevisionnel(ANumero));
}

// ---- 3, 4: an empty alignment, a father service

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Reset before any early return, so that Corriger cannot delete an alignment remembered from a
  // previously tested article.
  FAlignement = 0;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeCoursPrevisionnel C{};
  if (!Base || !XiObj()->LireArticle(ANumero, &C) || C.NumeroAlignementPrev == 0) return;
  if (Base->Table<TXiServicePrevisionnel>()->NombreDeServicesDeAlignement(C.NumeroAlignementPrev) != 0) return;
  FAlignement = C.NumeroAlignementPrev;
  AErreur = NouvelleErreur(u"NumeroAlignementPrev incorrect" + NumeroDeCoursPrevisionnel(ANumero));
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                                       TRef<IErreur>& AErreur) {
  // The empty alignment goes first, through its own service, then the inherited correction deletes
  // the course that pointed to it.
  if (FAlignement != 0)
    AppelGarde(&GetServiceAlignementPrevisionnel, [&](IServiceAlignementPrevisionnel& S) { S.Supprimer(FAlignement); });
  TVerificationArticleDorCorrectionSuppression::Corriger(ANumero, AOptions, AErreur);
}

void TVerificateurServicePrevisionnel2DeCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeCoursPrevisionnel C{};
  TypeServicePrevisionnel S{};
  // A service that cannot be read is no fault here; the course is reported when its service exists
  // and is a father.
  if (Base && XiObj()->LireArticle(ANumero, &C) && C.NumeroServicePrev != 0 &&
      Base->Table<TXiServicePrevisionnel>()->LireArticle(C.NumeroServicePrev, S) && S.EstPere)
    AErreur = NouvelleErreur(u"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro " + IntToStr(ANumero));
}

// ---- 5: the services' own courses beside their alignment's

void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The fault is reported on the alignment's course, but the list holds the other courses, those
  // owned directly by the services of that alignment. With services 12 and 13 in alignment 5 and
  // course 40 on service 12 alone, testing the course of alignment 5 lists 40. A lookup result of
  // 0 means the service has no course of its own.
  FListeCoursDoublon.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Cours = static_cast<const TXiCoursPrevisionnel*>(XiObj());
  TypeCoursPrevisionnel C{};
  if (!Base || !Cours->LireArticle(ANumero, C) || C.NumeroAlignementPrev == 0) return;
  for (const Cardinal S : Base->Table<TXiServicePrevisionnel>()->NumerosDeAlignement(C.NumeroAlignementPrev).GetTableau())
    if (const Cardinal Propre = Cours->ChercherParServiceEtAlignement(S, 0)) FListeCoursDoublon.push_back(Propre);
  if (!FListeCoursDoublon.empty())
    AErreur = NouvelleErreur(u"Doublon service prévisionnel" + NumeroDeCoursPrevisionnel(ANumero));
}

String TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // Deletes the courses listed by the last test; the alignment's course, whose number is in the
  // text, is kept.
  AppelGardeTableau(&GetServiceCoursPrevisionnel, FListeCoursDoublon,
                    [](IServiceCoursPrevisionnel& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                      return S.SupprimerTableau(A, O);
                    });
  return u"Suppression cours en doublons" + NumeroDeCoursPrevisionnel(ANumero);
}

// ---- 6, 7: the lessons' durations

void TVerificateurDureesCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeDuree Place = DureePlaceDeCoursPrevisionnel(GetBaseXiDor());
  TypeCoursPrevisionnel C{};
  if (!(Place > TypeDuree{}) || !XiObj()->LireArticle(ANumero, &C)) return;
  for (const TypeCompositionCoursPrev& X : C.ListeCompositions.VersTableau()) {
    // A line without lessons is left to the composition check.
    if (X.NombreCours == 0) continue;
    // Converts the duration to a number of places and back: a mismatch means it is not a whole
    // number of them. With places of 60 minutes, 120 comes back as 120, while 90 can come back as
    // 60 or 120 but not as 90.
    if (!(X.DureeCours == Place * static_cast<Double>(TOutilDuree::DureeEnNombrePlaces(X.DureeCours, Place)))) {
      AErreur = NouvelleErreur(u"DureeCours incorrect" + NumeroDeCoursPrevisionnel(ANumero));
      return;
    }
  }
}

void TVerificateurDureesCoursPrevisionnel::CorrigerArticle(void* AArticle) {
  auto& C = *static_cast<TypeCoursPrevisionnel*>(AArticle);
  const TypeDuree Place = DureePlaceDeCoursPrevisionnel(GetBaseXiDor());
  // The lines are copied out before the list is emptied, then put back one by one with
  // AjouterComposition, so the list is rebuilt from the rounded durations instead of being edited
  // in place.
  const TDynArrayCompositionCoursPrev Anciennes = C.ListeCompositions.VersTableau();
  C.ListeCompositions.Effacer();
  for (TypeCompositionCoursPrev X : Anciennes) {
    // The second option asks for rounding up when the duration is shorter than one place, so that
    // a short lesson does not fall to zero.
    X.DureeCours = TOutilDuree::DureeArrondieSelonPasHoraire(
        X.DureeCours, Place, ArrondisSelonPasHoraire({asph_Defaut, asph_ExcesSiInferieurPasHoraire}));
    C.ListeCompositions.AjouterComposition(X);
  }
}

void TVerificateurDureeTotalCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  TypeCoursPrevisionnel C{};
  // The weekly total is computed by the forecast requests from the record just read; without a
  // base or those requests nothing is reported.
  if (Requetes && XiObj()->LireArticle(ANumero, &C) && Requetes->DureeHebdomadaireDeCours(C, false) == TypeDuree{})
    AErreur = NouvelleErreur(u"Duree total = 0" + NumeroDeCoursPrevisionnel(ANumero));
}

// ---- 8, 9: the level, a service's second course

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Holds the level expected for this article, 0 until one is found. If the service is read but
  // its class is not, it stays 0, and a course that carries a level is then reported and cleared.
  FNumeroNiveau = 0;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  TypeCoursPrevisionnel C{};
  if (!Requetes || !XiObj()->LireArticle(ANumero, &C)) return;
  TypeServicePrevisionnel S{};
  // Number 0 designates no service, so a course owned by an alignment fails this read and takes
  // the level common to the alignment's services. If that level is 3 and the course says 2, the
  // fault is reported and the correction writes 3.
  if (Base->Table<TXiServicePrevisionnel>()->LireArticle(C.NumeroServicePrev, S)) {
    TypeClassePrev Classe{};
    if (Base->Table<TXiClassePrev>()->LireArticle(S.NumeroClassePrev, Classe)) FNumeroNiveau = Classe.NumeroNiveau;
  } else {
    FNumeroNiveau = Requetes->NiveauCommunDesServices(C.NumeroAlignementPrev);
  }
  if (C.NumeroNiveau != FNumeroNiveau) AErreur = NouvelleErreur(u"Niveau incohérent" + NumeroDeCoursPrevisionnel(ANumero));
}

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::CorrigerArticle(void* AArticle) {
  // Relies on the level worked out by Tester for this same article; it is not computed again here.
  static_cast<TypeCoursPrevisionnel*>(AArticle)->NumeroNiveau = FNumeroNiveau;
}

void TVerificateurCoursPrevisionnelPourServicePrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Cours = static_cast<const TXiCoursPrevisionnel*>(XiObj());
  TypeCoursPrevisionnel C{};
  // The count includes the course under test, so 1 is the normal result and 2 already a fault.
  // Service 0 is excluded because courses owned by an alignment share it.
  if (Cours->LireArticle(ANumero, C) && C.NumeroServicePrev != 0 && Cours->NumerosDeServicePrev(C.NumeroServicePrev).size() > 1)
    AErreur = NouvelleErreur(u"Le cours prévisionnel numéro " + IntToStr(ANumero) + u" a plusieurs cours prévisionnels");
}

// ---- 10: the compositions

void TVerificateurCompositionCoursPrevisionnel::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCoursPrevisionnel C{};
  if (!XiObj()->LireArticle(ANumero, &C)) return;
  const String Numero = u" numéro " + IntToStr(ANumero);
  const Integer Nombre = C.ListeCompositions.Count();
  if (Nombre == 0) {
    AErreur = NouvelleErreur(u"le CoursPrevisionnel n'a pas de composition" + Numero);
  } else if (Nombre > cCompositionsCoursPrevisionnel) {
    // The limit is inclusive: 16 compositions pass, 17 are reported.
    AErreur = NouvelleErreur(u"le CoursPrevisionnel a trop de compositions différentes" + Numero);
  } else {
    for (const TypeCompositionCoursPrev& X : C.ListeCompositions.VersTableau())
      if (X.NombreCours == 0) {
        AErreur = NouvelleErreur(u"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)!" + Numero);
        return;
      }
  }
}

// Two repairs according to what is left: an existing list is rebuilt and cut at the limit, an
// empty one is made anew from the durations of the service. The work is done on a local copy, and
// an unreadable course returns an empty text with nothing written.
String TVerificateurCompositionCoursPrevisionnel::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  TypeCoursPrevisionnel C{};
  if (!Requetes || !XiObj()->LireArticle(ANumero, &C)) return {};
  if (C.ListeCompositions.Count() > 0) {
    const TDynArrayCompositionCoursPrev Anciennes = C.ListeCompositions.VersTableau();
    C.ListeCompositions.Effacer();
    for (const TypeCompositionCoursPrev& X : Anciennes) {
      // The limit is tested on the new list, not on the number of old lines read. If 17 old lines
      // each add an entry, the loop stops with 16 and the last one is dropped.
      if (C.ListeCompositions.Count() >= cCompositionsCoursPrevisionnel) break;
      C.ListeCompositions.AjouterComposition(X);
    }
  } else {
    TypeServicePrevisionnel S{};
    // A course owned by an alignment has no service to take durations from, so the repair ends
    // here with a text and the record stays as it was.
    if (!Base->Table<TXiServicePrevisionnel>()->LireArticle(C.NumeroServicePrev, S))
      return u"le CoursPrevisionnel n'a pas de services numéro " + IntToStr(ANumero);
    // The three durations of the service are turned into compositions separately, then merged into
    // the copy; the split-group duration is the one asked for with true.
    TXiCoursPrevisionnel::FusionnerCompositions(Requetes->CompositionsPourDuree(S.DureeDedoublee, true),
                                                Requetes->CompositionsPourDuree(S.DureeReduite, false),
                                                Requetes->CompositionsPourDuree(S.DureeClasse, false), C);
  }
  // The first write of the repair: the course service receives the completed copy as the model for
  // the stored course.
  AppelGarde(&GetServiceCoursPrevisionnel, [&](IServiceCoursPrevisionnel& Service) { Service.ModifierSurModele(ANumero, C); });
  return u"Correction compositions" + NumeroDeCoursPrevisionnel(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurCoursPrevisionnel, TXiCoursPrevisionnel)

}  // namespace qv
