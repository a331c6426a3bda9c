#include "school/stored/life/NetTableDor_Violation.h"

#include "core/base/ResourceString.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/ConversionsReferences.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInvalideIdentiteViolation, u"Ressource invalide dans identité violation")

bool ViolationAvecContrainteMatiere(TypeGenreRessource AGenre, TypeDiagnostic ADiagnostic) {
  if (AGenre != Classe && AGenre != PartieDivision) return false;
  const Integer D = static_cast<Integer>(ADiagnostic);
  return (D >= DiagSuccessionMatiere && D <= DiagMatieresIncompatiblesDeuxJours) ||
         (D >= DiagMaximumHoraireMatiereJourneeAB && D <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

namespace {

// The table of a resource's genre; none for a group (its number is kept as it stands).
const TXiClientServeur_* TableRessource(const TNetXiDor& ATable, TypeGenreRessource AGenre) {
  TBaseXi* Base = ATable.GetBaseXi();
  if (!Base) return nullptr;
  switch (AGenre) {
    case Professeur: return Base->ChercherTable<TXiProfesseur>();
    case Classe: return Base->ChercherTable<TXiClasse>();
    case PartieDivision: return Base->ChercherTable<TXiPartieDeClasse>();
    case Salle: return Base->ChercherTable<TXiSalle>();
    default: return nullptr;
  }
}

const TXiClientServeur_* TableContraintes(const TNetXiDor& ATable) {
  TBaseXi* Base = ATable.GetBaseXi();
  return Base ? Base->ChercherTable<TXiContrainteMatiereClasse>() : nullptr;
}

// The stored identity read into the record's (every layout stores it alike).
void LireIdentite(TNetXiDor& ATable, const TypeNetIdentiteViolation& N, TypeIdentiteViolation& X, TRef<IErreur>& E) {
  X = TypeIdentiteViolation{};
  const Cardinal Genre = static_cast<Byte>(N.FGenreRessource);
  X.FGenreRessource = EnumerationStockee<TypeGenreRessource>(Genre, E);
  if (Genre != static_cast<Byte>(X.FGenreRessource)) return;  // the rest of the identity is not read
  if (X.FGenreRessource == Groupe) {
    X.FNumeroRessource = N.FIdentRessource;
    if (N.FIdentRessource != 0) ATable.AjouterErreurDeserialisation(E, Texte(SRessourceInvalideIdentiteViolation));
  } else {
    X.FNumeroRessource = qv::IdentVersNumero(TableRessource(ATable, X.FGenreRessource), N.FIdentRessource, true, 0, false, E, &ATable);
  }
  X.FPremierJour = N.FPremierJour;
  X.FDernierJour = N.FDernierJour;
  X.FPlage = EnumerationStockee<TypePlageViolation>(static_cast<Byte>(N.FPlage), E);
  X.FDiagnostic = EnumerationStockee<TypeDiagnostic>(static_cast<Byte>(N.FDiagnostic), E);
  if (ViolationAvecContrainteMatiere(X.FGenreRessource, X.FDiagnostic))
    X.FNumeroContrainteMatiere =
        qv::IdentVersNumero(TableContraintes(ATable), N.FIdentContrainteMatiere, true, 0, false, E, &ATable);
}

template <class TLayout, class TNet>
void LireViolation(TLayout& ATable, const TNet& N, TypeViolation& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(ATable, N, X, E);
  LireIdentite(ATable, N.FNetIdentite, X.FIdentite, E);
}

}  // namespace

void TNetViolation1600::ConvertirNetEnXi(const TypeNetViolation1600& N, TypeViolation& X, TRef<IErreur>& E, Integer AFlag) {
  LireViolation(*this, N, X, E, AFlag);
}

void TNetViolationAvant1600::ConvertirNetEnXi(const TypeNetViolationAvant1600& N, TypeViolation& X, TRef<IErreur>& E,
                                              Integer AFlag) {
  LireViolation(*this, N, X, E, AFlag);
}

void TNetViolation1600::ConvertirXiEnNet(const TypeViolation& X, TypeNetViolation1600& N, TRef<IErreur>& E, Cardinal,
                                         Integer) {
  E.Vider();
  CopierChampsXiEnNet(*this, X, N, E);
  const TypeIdentiteViolation& I = X.FIdentite;
  TypeNetIdentiteViolation& S = N.FNetIdentite;
  S = TypeNetIdentiteViolation{};
  S.FGenreRessource = I.FGenreRessource;
  if (I.FGenreRessource == Groupe) {
    // Written back as it was read, without an error: an error here would refuse the article and
    // with it the writing of the whole base; the reading reported it already.
    S.FIdentRessource = I.FNumeroRessource;
  } else {
    S.FIdentRessource = qv::NumeroVersIdent(TableRessource(*this, I.FGenreRessource), I.FNumeroRessource, true, 0, false, E, this);
  }
  S.FPremierJour = I.FPremierJour;
  S.FDernierJour = I.FDernierJour;
  S.FPlage = I.FPlage;
  S.FDiagnostic = I.FDiagnostic;
  if (ViolationAvecContrainteMatiere(I.FGenreRessource, I.FDiagnostic))
    S.FIdentContrainteMatiere = qv::NumeroVersIdent(TableContraintes(*this), I.FNumeroContrainteMatiere, true, 0, false, E, this);
}

// Once an older timetabling base's violations are read without error: the calculator's violations
// are active when the table holds any, and the placeholder violation that base kept (a group
// without resource over the whole week, of no part of the day nor diagnostic) leaves the table.
void CompleterViolationsAvant1600(TNetXiDor& ATable, TRef<IErreur>& AErreur) {
  if (AErreur) return;
  auto* Violations = dynamic_cast<TXiViolation*>(ATable.GetTable());
  if (!Violations) return;
  if (auto* Base = dynamic_cast<TBaseXiVlt*>(ATable.GetBaseXi()))
    if (auto* Calculateur = Base->Parametres<TParametresCalculateur>())
      Calculateur->SetViolationsActives(Violations->NombreArticles() > 0);
  TypeIdentiteViolation Vide{};
  Vide.FGenreRessource = Groupe;
  Vide.FDernierJour = 6;
  Vide.FPlage = pvInvalide;
  Vide.FDiagnostic = DiagAucun;
  if (const Cardinal N = Violations->GetNumeroViolation(Vide)) Violations->Supprimer(N);
}

QV_INSTANCIATEUR_NET_DOR(VIOLATION, &TInstanciateurViolation::Instancier)

}  // namespace qv
