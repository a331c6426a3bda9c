/*
 * Keeps the constraints between two subjects of a class, where class 0 holds the general set that
 * is copied to the classes. Creer is the centre: it checks the values, removes what the new kind
 * contradicts, writes the record and then its symmetric direction by calling itself with the
 * subjects swapped. The initialisations are loops over Creer, and the deletions all end in
 * Supprimer, which clears a constraint's violations before the record. Operations nest their
 * transactions freely, so a failure inside a loop concerns the whole operation.
 */
#include "school/services/timetable/ServiceContrainteMatiereClasse.h"

#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "services/ExceptionsServices.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_RESOURCESTRING(SValeurContrainteIncompatible, u"Valeur de la contrainte incompatible avec le type de contrainte")
QV_RESOURCESTRING(SOrdreHebdoMatieresDistinctes, u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes")
QV_RESOURCESTRING(SSuccessionImposeeMatieresIdentiques,
                  u"SuccessionImposee s'applique nécessairement à des matières identiques")
QV_RESOURCESTRING(SContrainteContradictoire, u"Une contrainte existante de ces matières contredit celle-ci")

namespace {

using TypeContrainte = TypeContrainteMatiereClasse;
using TI = TypeIncompatibiliteMatiereClasse;

// Whether a new constraint of kind ANouveau replaces an existing one of kind AExistant.
bool EstIncoherent(TI ANouveau, TI AExistant) {
  // A kind does not replace itself, and Rien replaces nothing. An existing Rien gives way to the
  // other kinds, except to a weekly order or an imposed succession, which can stand beside it.
  if (ANouveau == AExistant || ANouveau == Rien) return false;
  if (AExistant == Rien) return ANouveau != OrdreHebdo && ANouveau != SuccessionImposee;
  // Between kinds other than Rien the table is symmetric: DeuxJours lists MaxHJournee, and
  // MaxHJournee lists DeuxJours. A pair added to one case must be added to the other, or the
  // outcome would depend on which constraint was created first.
  switch (ANouveau) {
    case MemeDemiJournee:
      return AExistant == MemeJournee || AExistant == DeuxJours || AExistant == SuccessionInterdite ||
             AExistant == MaxHDemiJournee;
    case MemeJournee:
      return AExistant == MemeDemiJournee || AExistant == DeuxJours || AExistant == SuccessionInterdite ||
             AExistant == MaxHDemiJournee || AExistant == MaxHJournee;
    case DeuxJours:
      return AExistant == MemeDemiJournee || AExistant == MemeJournee || AExistant == SuccessionInterdite ||
             AExistant == MaxHDemiJournee || AExistant == MaxHJournee || AExistant == SuccessionImposee;
    case SuccessionInterdite:
      return AExistant == MemeDemiJournee || AExistant == MemeJournee || AExistant == DeuxJours;
    case MaxHDemiJournee:
      return AExistant == MemeDemiJournee || AExistant == MemeJournee || AExistant == DeuxJours;
    case MaxHJournee:
      return AExistant == MemeJournee || AExistant == DeuxJours;
    case OrdreHebdo:
      return AExistant == SuccessionImposee;
    case SuccessionImposee:
      return AExistant == DeuxJours || AExistant == OrdreHebdo;
    default:
      return false;
  }
}

// The hours and the imposed succession are meaningful for their kinds only.
void VerifierValeur(Cardinal AMaxHeures, TypeGenreSuccessionImposee AGenre, TI AIncompatibilite) {
  // Zero hours and gsiAucune mean that no value is given, and pass with any kind. For example, 3
  // hours are accepted with MaxHJournee and refused with MemeJournee.
  if ((AMaxHeures != 0 && AIncompatibilite != MaxHDemiJournee && AIncompatibilite != MaxHJournee) ||
      (AGenre != gsiAucune && AIncompatibilite != SuccessionImposee))
    throw EArgumentInvalide(Texte(SValeurContrainteIncompatible));
}

// A weekly order links two subjects; an imposed succession one subject with itself.
void VerifierMatieres(Cardinal AMatiere1, Cardinal AMatiere2, TI AIncompatibilite) {
  if (AIncompatibilite == OrdreHebdo && AMatiere1 == AMatiere2)
    throw EArgumentInvalide(Texte(SOrdreHebdoMatieresDistinctes));
  if (AIncompatibilite == SuccessionImposee && AMatiere1 != AMatiere2)
    throw EArgumentInvalide(Texte(SSuccessionImposeeMatieresIdentiques));
}

// The existing constraints of the class and subjects that a new one of kind AIncompatibilite
// replaces, in the kinds' order; a weekly order also replaces the reverse order.
TCardinalDynArray ContraintesRemplacees(const TXiContrainteMatiereClasse& ATable, Cardinal AClasse, Cardinal AMatiere1,
                                        Cardinal AMatiere2, TI AIncompatibilite) {
  TCardinalDynArray R;
  Cardinal N = 0;
  for (const TI K : {MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, MaxHJournee,
                     OrdreHebdo, SuccessionImposee, Rien})
    if (EstIncoherent(AIncompatibilite, K) && ATable.Chercher(AClasse, AMatiere1, AMatiere2, K, N)) R.push_back(N);
  // The loop cannot find this one, since a kind does not replace itself. A new order of subject 3
  // before 7 thus also removes an existing order of 7 before 3.
  if (AIncompatibilite == OrdreHebdo && ATable.Chercher(AClasse, AMatiere2, AMatiere1, OrdreHebdo, N)) R.push_back(N);
  return R;
}

// Whether the kind has a symmetric direction for these subjects.
bool ASymetrique(Cardinal AMatiere1, Cardinal AMatiere2, TI AIncompatibilite) {
  // A forbidden succession and a weekly order depend on which subject comes first, so their
  // reverse is a different constraint. One subject with itself has no second direction, which also
  // covers the imposed succession.
  return AMatiere1 != AMatiere2 && AIncompatibilite != SuccessionInterdite && AIncompatibilite != OrdreHebdo;
}

TCardinalDynArray Articles(const TXiClientServeur_& ATable) { return ATable.ListeNumeros(); }

}  // namespace

// A record created as sent is checked as Creer checks it, and refused where a constraint of the
// same class and subjects that it would replace exists; its symmetric direction comes with it.
void TServiceContrainteMatiereClasse::CreerSurModele(const TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                                     Cardinal& ANumeroCree) {
  const TypeContrainte& C = AContrainteMatiereClasse;
  VerifierValeur(C.MaxHeures, C.GenreSuccessionImposee, C.Incompatibilite);
  VerifierMatieres(C.NumeroMatiere1, C.NumeroMatiere2, C.Incompatibilite);
  DansTransaction(this, [&] {
    // Unlike Creer, which can delete the contradicting constraints, this refuses the record and
    // leaves them in place.
    if (!ContraintesRemplacees(*FTable, C.NumeroClasse, C.NumeroMatiere1, C.NumeroMatiere2, C.Incompatibilite).empty())
      throw EArgumentInvalide(Texte(SContrainteContradictoire));
    ANumeroCree = CreerArticleSurModele(FTable, C);
    // The copy keeps the hours and the other fields and swaps the subjects alone. ANumeroCree
    // stays the number of the direction that was asked for.
    if (ASymetrique(C.NumeroMatiere1, C.NumeroMatiere2, C.Incompatibilite) &&
        !FTable->Existe(C.NumeroClasse, C.NumeroMatiere2, C.NumeroMatiere1, C.Incompatibilite)) {
      TypeContrainte S = C;
      std::swap(S.NumeroMatiere1, S.NumeroMatiere2);
      CreerArticleSurModele(FTable, S);
    }
  });
}

void TServiceContrainteMatiereClasse::Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere1, Cardinal ANumeroMatiere2,
                                            TypeIncompatibiliteMatiereClasse AIncompatibilite, Cardinal AMaxHeures,
                                            TypeGenreSuccessionImposee AGenreSuccessionImposee,
                                            Boolean ASupprimerIncoherence, Boolean AUniquementSiPossible,
                                            Cardinal& ANumeroCree) {
  // 0 remains the answer when nothing is created for the direction asked, either because the
  // constraint exists already or because it is not possible.
  ANumeroCree = 0;
  // A forbidden succession between the subjects, in this direction, makes the call do nothing at
  // all; it comes before the checks, so the values are not looked at in that case.
  if (AUniquementSiPossible && FTable->Existe(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, SuccessionInterdite))
    return;
  DansTransaction(this, [&] {
    VerifierValeur(AMaxHeures, AGenreSuccessionImposee, AIncompatibilite);
    VerifierMatieres(ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite);
    if (ASupprimerIncoherence) {
      const TCardinalDynArray Remplacees =
          ContraintesRemplacees(*FTable, ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite);
      // The symmetric directions of the replaced constraints are deleted too, so none is left with
      // just one of its two directions.
      if (!Remplacees.empty()) SupprimerTableau(Remplacees, true, OOT_AnnulerSiErreur);
    }
    // An existing constraint of the same kind is left as it is: its hours and its succession are
    // not brought to the new values. The symmetric direction is still completed below.
    if (!FTable->Existe(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite))
      ANumeroCree = CreerArticleVide(FTable, [&](TypeContrainte& C) {
        C.NumeroClasse = ANumeroClasse;
        C.NumeroMatiere1 = ANumeroMatiere1;
        C.NumeroMatiere2 = ANumeroMatiere2;
        C.Incompatibilite = AIncompatibilite;
        C.MaxHeures = AMaxHeures;
        C.GenreSuccessionImposee = AGenreSuccessionImposee;
      });
    // The nested call finds the first direction already present, so it goes no deeper. Creating
    // MemeJournee for subjects 3 and 7 writes (3, 7), then calls Creer for (7, 3), which writes
    // its record, sees (3, 7) and returns.
    if (ASymetrique(ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite) &&
        !FTable->Existe(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite)) {
      // The second number is dropped; the caller is told of the requested direction only.
      Cardinal Symetrique = 0;
      Creer(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite, AMaxHeures, AGenreSuccessionImposee,
            ASupprimerIncoherence, AUniquementSiPossible, Symetrique);
    }
  });
}

namespace {

// The field set on the constraint and on its symmetric direction when it has one.
template <class TValeur>
void ModifierAvecSymetrique(TServicesBaseTransactionnel* AService, TXiContrainteMatiereClasse* ATable,
                            Cardinal ANumero, TValeur TypeContrainte::*AChamp, TValeur AValeur) {
  // Read before the change and used to find the symmetric record. The template serves both
  // setters, and the field pointer and the value must have the same type for it to be deduced.
  const TypeContrainte C = ATable->Lire(ANumero);
  DansTransaction(AService, [&] {
    ModifierArticleExistant(ATable, ANumero, [&](TypeContrainte& X) { X.*AChamp = AValeur; });
    Cardinal S = 0;
    if (ATable->ChercherSymetrique(C, S))
      ModifierArticleExistant(ATable, S, [&](TypeContrainte& X) { X.*AChamp = AValeur; });
  });
}

}  // namespace

void TServiceContrainteMatiereClasse::ModifierMaxHeures(Cardinal ANumeroContrainteMatiereClasse, Cardinal AMaxHeures) {
  ModifierAvecSymetrique(this, FTable, ANumeroContrainteMatiereClasse, &TypeContrainte::MaxHeures, AMaxHeures);
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(Cardinal ANumeroContrainteMatiereClasse,
                                                                     TypeGenreSuccessionImposee AGenreSuccessionImposee) {
  ModifierAvecSymetrique(this, FTable, ANumeroContrainteMatiereClasse, &TypeContrainte::GenreSuccessionImposee,
                         AGenreSuccessionImposee);
}

void TServiceContrainteMatiereClasse::Initialiser(Cardinal ANumeroMatiere1, Cardinal ANumeroMatiere2,
                                                  TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  const Cardinal Vide = TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide();
  // The empty subject paired with itself gets no constraint, which lets Reinitialiser pass every
  // subject without sorting it out.
  if (ANumeroMatiere1 == Vide && ANumeroMatiere2 == Vide) return;
  const auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  DansTransaction(this, [&] {
    Cardinal N = 0;
    // Class 0 receives the constraint plainly, with no replacement and no condition. The classes
    // then receive it with both flags set: contradicting constraints are replaced, and a class
    // with a forbidden succession between the subjects is passed over.
    Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, 0, gsiAucune, false, false, N);
    for (const Cardinal C : Articles(*Classes))
      if (C != Classes->NumeroClasseVide())
        Creer(C, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, 0, gsiAucune, true, true, N);
  });
}

void TServiceContrainteMatiereClasse::Reinitialiser() {
  DansTransaction(this, [&] {
    SupprimerToutes(OOT_AnnulerSiErreur);
    // Each subject is paired with itself, so no symmetric direction arises. With 9 subjects and 4
    // classes, leaving aside the empty ones, this makes 9 × (1 + 4) = 45 constraints.
    for (const Cardinal M : Articles(*TableDeBase<TXiMatiere>(BaseXi()))) Initialiser(M, M, MemeJournee);
  });
}

void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(Cardinal ANumeroClasse) {
  // Class 0 is the general set and not a class record, so there is nothing to check for it.
  if (ANumeroClasse != 0) TServicesBase::VerifierArticleModifiable(TableDeBase<TXiClasse>(BaseXi()), ANumeroClasse);
  DansTransaction(this, [&] {
    // The general set is laid over what the class has and does not clear it first. A constraint of
    // the class that contradicts none of the set stays, and one of the same kind keeps its own
    // hours.
    for (const Cardinal G : FTable->ContraintesDeClasse(0)) {
      const TypeContrainte C = FTable->Lire(G);
      Cardinal N = 0;
      Creer(ANumeroClasse, C.NumeroMatiere1, C.NumeroMatiere2, C.Incompatibilite, C.MaxHeures,
            C.GenreSuccessionImposee, true, true, N);
    }
  });
}

void TServiceContrainteMatiereClasse::Supprimer(Cardinal ANumeroContrainteMatiereClasse, Boolean ASupprimerSymetrique) {
  TypeContrainte C;
  // The fields are needed to find the symmetric record, so they are read while the constraint
  // still exists.
  FTable->LireArticleExistant(ANumeroContrainteMatiereClasse, C);
  DansTransaction(this, [&] {
    Cardinal S = 0;
    // Passing false ends the chain after one step; with true the nested call would look for the
    // symmetric of the symmetric, which is this constraint again.
    if (ASupprimerSymetrique && FTable->ChercherSymetrique(C, S)) Supprimer(S, false);
    const TCardinalDynArray Violations =
        TableDeBase<TXiViolation>(BaseXi())->GetListeViolationsDeContrainteMatiere(ANumeroContrainteMatiereClasse);
    // Violations refer to the constraint, so they go first, through their own service, which is
    // looked up just when there is something to delete.
    if (!Violations.empty()) {
      const TRef<IServiceViolation> Service = ServiceRecense<IServiceViolation>(ListeProxies());
      for (const Cardinal V : Violations) Service->Supprimer(V);
    }
    FTable->Supprimer(ANumeroContrainteMatiereClasse);
  });
}

TRef<IResultat> TServiceContrainteMatiereClasse::SupprimerTableau(const TCardinalDynArray& ATableauContraintes,
                                                                  Boolean ASupprimerSymetrique,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauContraintes, AOption,
                          [&](Cardinal N) { Supprimer(N, ASupprimerSymetrique); }, false);
}

TRef<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The list already holds both directions. Deleting the symmetric ones along the way would make
  // later numbers name records that are gone.
  return SupprimerTableau(Articles(*FTable), false, AOption);
}

QV_SERVICE_LOCAL(TServiceContrainteMatiereClasse)

}  // namespace qv
