/*
 * Turns stored forecast courses into table records and writes the current layout back. Instancier
 * picks the layout from the base's product and version, and each reading conversion copies the
 * plain fields, then rebuilds the list through CompositionsNetEnXi. Bases from 16 to below 20 are
 * first read field by field into the current stored type, so they share its conversion. The layout
 * below 16 first gathers its used slots as compositions.
 */
#include "school/stored/teaching/NetTableDor_CoursPrevisionnel.h"

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/Version.h"
#include "core/serial/Serialisation.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"

namespace qv {

namespace {

// The list of a forecast course: one item for each stored composition, in order.
void CompositionsNetEnXi(const TDynArrayNetCompositionCoursPrev& ANet, TypeListeCompositionCoursPrev& AXi) {
  // Emptied first, so that items already in the record do not stay ahead of the stored ones.
  AXi.Effacer();
  AXi.SetCapacite(static_cast<Integer>(ANet.size()));
  for (const TypeNetCompositionCoursPrev& C : ANet)
    AXi.Ajouter(TypeCompositionCoursPrev{C.NombreCours, C.DureeCours, C.Quinzaine, C.Dedoublement});
}

// The current record, whichever order it was read in: its references, then its compositions.
void CoursNetEnXi(const TNetXiDor& ATable, const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AXi,
                  TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  CompositionsNetEnXi(ANet.ListeCompositions, AXi.ListeCompositions);
}

// A stored composition of lessons of that slot's count, duration, period and kind.
TypeNetCompositionCoursPrev CompositionKRTAvant1600(const TypeNetCoursPrevisionnelKRTAvant1600& ANet, size_t AIndice) {
  // Period 3 alone sets Quinzaine and kind 1 alone sets Dedoublement: a slot of count 2, period 3
  // and kind 0 gives 2 lessons with Quinzaine true and Dedoublement false.
  return TypeNetCompositionCoursPrev{ANet.TableNombreCours[AIndice], ANet.TableDureeCours[AIndice],
                                     ANet.TablePeriodeCours[AIndice] == 3, ANet.TableGenreDureeCours[AIndice] == 1};
}

// A value read in full, or the read error.
void Lu(Integer AResultat) {
  // Throwing at the first negative result stops the record there, so no later field is read from a
  // wrong position.
  if (AResultat < 0) throw EReadError(Texte(SErreurLectureFlux));
}

}  // namespace

void TNetCoursPrevisionnel::ConvertirNetEnXi(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AXi,
                                             TRef<IErreur>& AErreur, Integer) {
  CoursNetEnXi(*this, ANet, AXi, AErreur);
}

// The stored array takes the list's count, its items in order.
void TNetCoursPrevisionnel::ConvertirXiEnNet(const TypeCoursPrevisionnel& AXi, TypeNetCoursPrevisionnel& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.ListeCompositions.resize(static_cast<size_t>(AXi.ListeCompositions.Count()));
  for (Integer I = 0; I < AXi.ListeCompositions.Count(); ++I) {
    const TypeCompositionCoursPrev C = AXi.ListeCompositions.Lire(I);
    ANet.ListeCompositions[static_cast<size_t>(I)] =
        TypeNetCompositionCoursPrev{C.NombreCours, C.DureeCours, C.Quinzaine, C.Dedoublement};
  }
}

void TNetCoursPrevisionnelKRTAvant1600::ConvertirNetEnXi(const TypeNetCoursPrevisionnelKRTAvant1600& ANet,
                                                         TypeCoursPrevisionnel& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  TDynArrayNetCompositionCoursPrev Compositions;
  // A slot with count 0 is skipped and the list closes up: counts 3, 0, 2 give two compositions,
  // from slots 0 and 2.
  for (size_t I = 0; I < ANet.TableNombreCours.size(); ++I)
    if (ANet.TableNombreCours[I] != 0) Compositions.push_back(CompositionKRTAvant1600(ANet, I));
  CompositionsNetEnXi(Compositions, AXi.ListeCompositions);
}

QV_DEFINIR_CLASSE(TNetCoursPrevisionnelKRTAvant2000, TNetXiDor)

void TNetCoursPrevisionnelKRTAvant2000::GetFormatEnregistrement(TypeFormatNetXi& AFormat) {
  TNetXiDorLecture::GetFormatEnregistrement(AFormat);
  // Set after the inherited call, which fills the same format.
  AFormat.EnregistrementSpecifique = true;
}

void TNetCoursPrevisionnelKRTAvant2000::LireEnregistrementSpecifique(IFormatter* AFormatter, void* ANet) {
  // The cast is unchecked: ANet must point to a constructed TypeNetCoursPrevisionnel, whose array
  // is assigned below.
  auto& Net = *static_cast<TypeNetCoursPrevisionnel*>(ANet);
  Integer Nombre = 0;
  Lu(AFormatter->LireInteger(Nombre));
  // Four idents, then per composition a count, a duration and two flags.
  VerifierNombreLisible(AFormatter, Nombre, 4 + 8 + 1 + 1);
  for (Cardinal* Ident : {&Net.Ident, &Net.IdentNiveau, &Net.IdentServicePrev, &Net.IdentAlignementPrev})
    Lu(AFormatter->LireCardinal(*Ident));
  // The count was read ahead of the idents and checked before it sizes this array: at 14 bytes a
  // composition, 10 of them take 140 bytes.
  Net.ListeCompositions.assign(static_cast<size_t>(Nombre), TypeNetCompositionCoursPrev{});
  for (TypeNetCompositionCoursPrev& C : Net.ListeCompositions) {
    Double Duree = 0;
    Lu(AFormatter->LireCardinal(C.NombreCours));
    Lu(AFormatter->LireDouble(Duree));
    // The stream holds the duration as a Double, so it goes through a local before becoming a
    // TypeDuree.
    C.DureeCours = TypeDuree::Creer(Duree);
    Lu(AFormatter->LireBooleen(C.Quinzaine));
    Lu(AFormatter->LireBooleen(C.Dedoublement));
  }
}

void TNetCoursPrevisionnelKRTAvant2000::ConvertirNetEnXi(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AXi,
                                                         TRef<IErreur>& AErreur, Integer) {
  CoursNetEnXi(*this, ANet, AXi, AErreur);
}

TNetXi* TInstanciateurCoursPrevisionnel::Instancier(TNetBaseDor* ANetBase) {
  const TypeVersion& V = ANetBase->GetVersion();
  // The lower bound is included and the upper one is not: PQV_KRT bases at 16 or 19 take this
  // layout, those at 15 or 20 go to Declarer.
  if (ANetBase->GetProduitOrigine() == PQV_KRT && !VersionInferieure(V, CreerVersion({16})) &&
      VersionInferieure(V, CreerVersion({20})))
    return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetCoursPrevisionnelKRTAvant2000>,
                                                 TXiCoursPrevisionnel::Classe(), Apparition(PQV_KRT),
                                                 u"COURSPREVISIONNEL");
  return Declarer(ANetBase);
}

// Names the Instancier above, so that its version test comes before Declarer's choice.
QV_INSTANCIATEUR_NET_DOR(COURSPREVISIONNEL, &TInstanciateurCoursPrevisionnel::Instancier)

}  // namespace qv
