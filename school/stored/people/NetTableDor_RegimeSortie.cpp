#include "school/stored/people/NetTableDor_RegimeSortie.h"

#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_RegimeSortie.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetRegimeSortie, TNetXiDor)
QV_DEFINIR_CLASSE(TNetRegimeSortieDorAvant2000, TNetXiDor)

void TNetRegimeSortieDorAvant2000::ConvertirNetEnXi(const TypeNetRegimeSortieDorAvant2000& ANet, TypeRegimeSortie& AXi,
                                                    TRef<IErreur>&, Integer) {
  AXi.Ident = ANet.Ident;
  AXi.Code = TexteCourtBorne(ANet.Code);
  AXi.Description = TexteCourtBorne(ANet.Description);
}

Cardinal TGestionnaireArticlesInitiauxRegimeSortie::ChercherOuCreerRegimeParDefaut(bool ALectureSeule) {
  TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>();
  if (!Table) return 0;
  const Cardinal Existant = Table->NumeroDeChamp(Table->FIndexCode, &TypeRegimeSortie::Code, String());
  if (Existant != 0 || ALectureSeule) return Existant;
  try {
    // The table's checked creation, through its stored table, so that the new regime is
    // recorded as any change of the base.
    TypeRegimeSortie Regime{};
    return Table->Creer(Regime);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxRegimeSortie.ChercherOuCreerRegimeParDefaut");
    return 0;
  }
}

void TGestionnaireArticlesInitiauxRegimeSortie::InitialiserArticlesSysteme(bool ALectureSeule) {
  const Cardinal ParDefaut = ChercherOuCreerRegimeParDefaut(ALectureSeule);
  if (TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>()) Table->SetNumeroRegimeSortieParDefaut(ParDefaut);
}

TFabriqueNetXi TInstanciateurRegimeSortie::ChoisirLayout(const TypeVersion& AVersion) {
  if (VersionInferieure(AVersion, CreerVersion({20}))) return &FabriqueNetXi<TNetRegimeSortieDorAvant2000>;
  return &FabriqueNetXi<TNetRegimeSortie>;
}

TNetXi* TInstanciateurRegimeSortie::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  const std::vector<Byte> Apparition = Produit == PQV_DORVAN    ? std::vector<Byte>{20, 0, 0, 0}
                                       : Produit == PQV_VELTRAC ? std::vector<Byte>{12, 0, 0, 0}
                                                                : std::vector<Byte>{};
  TNetXi* Table = ANetBase->DeclarerTableNetMonoFichier(ChoisirLayout(ANetBase->GetVersion()),
                                                        TXiRegimeSortie::Classe(), Apparition, u"REGIMESORTIE");
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiRegimeSortie::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxRegimeSortie>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(REGIMESORTIE, &TInstanciateurRegimeSortie::Instancier)

}  // namespace qv
