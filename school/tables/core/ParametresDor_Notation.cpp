#include "school/tables/core/ParametresDor_Notation.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/core/Type_GenreNotation.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresNotation, TParametresBase)

namespace {
// The name of an appraisal kind's size in the command of operation 7.
String NomTailleAppreciation(Integer AOrdinal) { return u"App" + IntToStr(AOrdinal); }
}  // namespace

void TParametresNotation::InitialiserValeurs() {
  FGenreHyperNoteParDefaut = SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = Trimestrielle;
  FBaremeServiceNotation = 5120;
  FTailleMaxAppreciation.FElements.fill(255);
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
}

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreQuillex AValeur) {
  ModifierValeur(FGenreHyperNoteParDefaut, EnumerationVerifiee<TypeGenreQuillex>(AValeur),
                 cOperationGenreHyperNoteParDefaut,
                 [](TypeGenreQuillex V, const String& N) { return CreerParametreCardinal(V, N); });
}
void TParametresNotation::SetEcartHyperNoteHaut(Cardinal AValeur) {
  ModifierValeur(FEcartHyperNoteHaut, AValeur, cOperationEcartHyperNoteHaut, &CreerParametreCardinal);
}
void TParametresNotation::SetEcartHyperNoteBas(Cardinal AValeur) {
  ModifierValeur(FEcartHyperNoteBas, AValeur, cOperationEcartHyperNoteBas, &CreerParametreCardinal);
}
void TParametresNotation::SetAfficherMoyenneGenerale(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneGenerale, AValeur, cOperationAfficherMoyenneGenerale, &CreerParametreBooleen);
}
void TParametresNotation::SetResultatAfficherRegroupement(Boolean AValeur) {
  ModifierValeur(FResultatAfficherRegroupement, AValeur, cOperationResultatAfficherRegroupement, &CreerParametreBooleen);
}
void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
  ModifierValeur(FNotationParDefaut, EnumerationVerifiee<TypeGenreNotation>(AValeur), cOperationNotationParDefaut,
                 [](TypeGenreNotation V, const String& N) { return CreerParametreCardinal(V, N); });
}
void TParametresNotation::SetBaremeServiceNotation(Cardinal AValeur) {
  ModifierValeur(FBaremeServiceNotation, AValeur, cOperationBaremeServiceNotation, &CreerParametreCardinal);
}

void TParametresNotation::SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeur) {
  TParametresModification Parametres;
  Integer Nombre = 0;
  for (Integer I = 0; I < static_cast<Integer>(AValeur.FElements.size()); ++I) {
    const TypeGenreAppreciation Genre = static_cast<TypeGenreAppreciation>(I);
    if (FTailleMaxAppreciation[Genre] != AValeur[Genre])
      AjouterParametre(Parametres, CreerParametreCardinal(AValeur[Genre], NomTailleAppreciation(I)), Nombre);
  }
  ModifierGroupe(cOperationTailleMaxAppreciation, Parametres, Nombre, 1, [&] { FTailleMaxAppreciation = AValeur; });
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneAnnuelleDesServices, AValeur, cOperationAfficherMoyenneAnnuelleDesServices,
                 &CreerParametreBooleen);
}
void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneGeneraleSuiviPluriannuel, AValeur, cOperationAfficherMoyenneGeneraleSuiviPluriannuel,
                 &CreerParametreBooleen);
}
void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(Boolean AValeur) {
  ModifierValeur(FAfficherAbbreviationNiveauDAcquisition, AValeur, cOperationAfficherAbbreviationNiveauDAcquisition,
                 &CreerParametreBooleen);
}

namespace {
TParametresNotation& NotationRejouee(TParametresBase& A) { return static_cast<TParametresNotation&>(A); }

const TOperationParametresBase cOperationsNotation[] = {
    {TParametresNotation::cOperationGenreHyperNoteParDefaut,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetGenreHyperNoteParDefaut(EnumerationVerifiee<TypeGenreQuillex>(P.GetCardinal(String())));
     }},
    {TParametresNotation::cOperationEcartHyperNoteHaut,
     [](TParametresBase& A, const TDictionnaireParametres& P) { NotationRejouee(A).SetEcartHyperNoteHaut(P.GetCardinal(String())); }},
    {TParametresNotation::cOperationEcartHyperNoteBas,
     [](TParametresBase& A, const TDictionnaireParametres& P) { NotationRejouee(A).SetEcartHyperNoteBas(P.GetCardinal(String())); }},
    {TParametresNotation::cOperationAfficherMoyenneGenerale,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetAfficherMoyenneGenerale(P.GetBoolean(String()));
     }},
    {TParametresNotation::cOperationResultatAfficherRegroupement,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetResultatAfficherRegroupement(P.GetBoolean(String()));
     }},
    {TParametresNotation::cOperationNotationParDefaut,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetNotationParDefaut(EnumerationVerifiee<TypeGenreNotation>(P.GetCardinal(String())));
     }},
    {TParametresNotation::cOperationBaremeServiceNotation,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetBaremeServiceNotation(P.GetCardinal(String()));
     }},
    {TParametresNotation::cOperationTailleMaxAppreciation,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       TParametresNotation& N = NotationRejouee(A);
       TypeTaillesMaxAppreciation Tailles = N.GetTailleMaxAppreciation();
       for (Integer I = 0; I < static_cast<Integer>(Tailles.FElements.size()); ++I)
         P.TryGetCardinal(NomTailleAppreciation(I), Tailles[static_cast<TypeGenreAppreciation>(I)]);
       N.SetTailleMaxAppreciation(Tailles);
     }},
    {TParametresNotation::cOperationAfficherMoyenneAnnuelleDesServices,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetAfficherMoyenneAnnuelleDesServices(P.GetBoolean(String()));
     }},
    {TParametresNotation::cOperationAfficherMoyenneGeneraleSuiviPluriannuel,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetAfficherMoyenneGeneraleSuiviPluriannuel(P.GetBoolean(String()));
     }},
    {TParametresNotation::cOperationAfficherAbbreviationNiveauDAcquisition,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       NotationRejouee(A).SetAfficherAbbreviationNiveauDAcquisition(P.GetBoolean(String()));
     }},
};
}  // namespace

std::span<const TOperationParametresBase> TParametresNotation::GetOperations() const { return cOperationsNotation; }

QV_FABRIQUE_PARAMETRES_VLT(TParametresNotation)

}  // namespace qv
