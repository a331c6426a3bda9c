#include "school/stored/teaching/NetTableDor_Matiere.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/teaching/DisciplinesKRT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Discipline.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {

namespace {

// Whether the subject's meta-subject is a modern language.
bool EstLVE(const TNetXiDor& ATable, Cardinal ANumeroMetaMatiere) {
  const auto* Metas = ATable.TableDeBase<TXiMetaMatiere>();
  return Metas && ANumeroMetaMatiere != 0 && Metas->EstLangueVivante(ANumeroMetaMatiere);
}

// This product's layouts below 12.
template <class TNet>
void ConvertirMatiereVlt(const TNetXiDor& ATable, const TNet& ANet, TypeMatiere& AXi, TRef<IErreur>& AErreur,
                         Integer AFlag) {
  constexpr bool Dastrel = std::is_same_v<TNet, TypeNetMatiereDastrelVLTAvant10_0_0>;
  if (Dastrel && AFlag == 2) return;
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Code, AXi.Code);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  if constexpr (!std::is_same_v<TNet, TypeNetMatiereVLTAvant10_0_1>) ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  if constexpr (Dastrel) AXi.ValeurTriMatiere = ANet.ValeurTriMatiere;
  const bool Vide = AXi.Code.empty() && AXi.Libelle.empty();
  const bool Obligatoire = std::is_same_v<TNet, TypeNetMatiereVLTAvant1200> ? AFlag != 0 && !Vide : !Vide;
  AXi.NumeroMetaMatiere =
      ATable.IdentVersNumero<TXiMetaMatiere>(ANet.IdentMetaMatiere, Obligatoire, AErreur, u"IdentMetaMatiere", ANet.Ident);
  AXi.EstLVE = EstLVE(ATable, AXi.NumeroMetaMatiere);
}

}  // namespace

QV_CONVERSIONS_Matiere

void TNetMatiereKRTAvant2000::ConvertirNetEnXi(const TypeNetMatiereKRTAvant2000& ANet, TypeMatiere& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  AXi.Code = ANet.Code;
  AXi.Libelle = ANet.Libelle;
  AXi.LibelleLong = ANet.LibelleLong;
  AXi.CouleurMatiere = ANet.CouleurMatiere;
  AXi.EffectifParGroupe = ANet.EffectifParGroupe;
  AXi.NumeroMetaMatiere = IdentVersNumero<TXiMetaMatiere>(ANet.IdentMetaMatiere, false, AErreur);
  AXi.NumeroDiscipline = IdentVersNumero<TXiDiscipline>(ANet.IdentDiscipline, false, AErreur);
  AXi.EstLVE = EstLVE(*this, AXi.NumeroMetaMatiere);
}

void TNetMatiereKRTAvant1600::ConvertirNetEnXi(const TypeNetMatiereKRTAvant1600& ANet, TypeMatiere& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Code, AXi.Code);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  AXi.CouleurMatiere = ANet.CouleurMatiere;
  AXi.EffectifParGroupe = ANet.EffectifParGroupe;
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, true, AErreur, ANet.Ident);
}

// The subject with empty label and code: found, else (not on a read-only base) created silver
// grey without meta-subject; its number (0 when none) kept by the table. A failed creation is
// journalled and loading goes on.
void TGestionnaireArticlesInitiauxMatiere::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiMatiere* Table = BaseXiDor().Table<TXiMatiere>();
  if (!Table) return;
  Cardinal Numero = Table->ChercherParLibelleCode(String(), String());
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxMatiere", [](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerMatiere(B, String(), String(), 0, 12632256);
    });
  Table->SetNumeroMatiereVide(Numero);
}

QV_INSTANCIATEUR_NET_DOR(MATIERE, &TInstanciateurMatiere::Instancier)

}  // namespace qv
