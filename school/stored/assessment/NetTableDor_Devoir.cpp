#include "school/stored/assessment/NetTableDor_Devoir.h"

#include <exception>
#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"

namespace qv {

namespace {

// A creation extracts the test into the lists, not into the periods.
void ExtraireALaCreation(TypeDevoir& X, Integer AFlag) {
  if (AFlag != 0) return;
  X.EstExtraitListe = true;
  X.EstExtraitPeriode = false;
}

// This product's bases below 20 could hold two tests of one service created at the same moment:
// the later one read moves its date on (a test the table refuses so is an error of its record).
void RendreDateCreationUniqueALaLecture(TNetXiDor& T, TypeDevoir& X, TRef<IErreur>& E) {
  const auto* Devoirs = T.TableDeBase<TXiDevoir>();
  if (!Devoirs) return;
  try {
    Devoirs->RendreDateCreationUnique(X, 0);
  } catch (const Exception& Ex) {
    T.AjouterErreurDeserialisation(E, Ex.Message());
  }
}

// The older layouts: their short texts checked against their room, the extraction flags of a
// creation, the creation date made unique where the base's product and version ask it.
template <class TNet>
void ConvertirDevoirAncien(TNetXiDor& T, const TNet& N, TypeDevoir& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  X.NatureDevoir = TexteCourtControle(N.NatureDevoir, E);
  X.Commentaire = TexteCourtControle(N.Commentaire, E);
  CopierChampsNetEnXi(T, N, X, E);
  ExtraireALaCreation(X, AFlag);
  if constexpr (!std::is_same_v<TNet, TypeNetDevoirVLTAvant21_0_0>) RendreDateCreationUniqueALaLecture(T, X, E);
}

}  // namespace

QV_CONVERSIONS_Devoir

void TNetDevoir::ConvertirNetEnXi(const TypeNetDevoir& ANet, TypeDevoir& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  ExtraireALaCreation(AXi, AFlag);
}

void TNetDevoir::ConvertirXiEnNet(const TypeDevoir& AXi, TypeNetDevoir& ANet, TRef<IErreur>& AErreur, Cardinal,
                                  Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void MarquerDevoirModifieParClient(TNetXiDor& ATable, Cardinal ANumeroDevoir, bool AControlerCompteur,
                                   const char16_t* AOrigine) {
  if (!Supports<INetBaseDastrel>(ATable.GetInfosNetBase())) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  auto* Devoirs = Base ? Base->ChercherTable<TXiDevoir>() : nullptr;
  auto* Dastrel = Base ? Base->Parametres<TParametresDastrel>() : nullptr;
  TypeDevoir D;
  if (!Devoirs || !Dastrel || !Devoirs->LireArticle(ANumeroDevoir, D) || D.ModificationClient) return;
  if (AControlerCompteur &&
      Dastrel->GetCompteurIdentBaseDOrigine()->GetCompteur(String(Devoirs->ClasseObjet().NomClasse())) < D.Ident)
    return;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return;
  try {
    Services->ModifierModificationClientDevoir(Base, ANumeroDevoir, true);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(AOrigine);
  }
}

// In a teacher-edition base, a test created there is marked as changed by the teacher at once; a
// test of the origin base (its ident not above the origin base's last test ident) when it is
// changed; the marking's own change comes back here marked and stops.
void TNetDevoir::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
  if (AGenre == 2) return;
  MarquerDevoirModifieParClient(*this, ANumero, AGenre == 1, u"TNetDevoir.PublierModification");
}

QV_INSTANCIATEUR_NET_DOR(DEVOIR, &TInstanciateurDevoir::Instancier)

}  // namespace qv
