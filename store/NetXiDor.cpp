#include "store/NetXiDor.h"

#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "store/NetBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiCommunProduits, TNetXiMonoFichier)
QV_DEFINIR_CLASSE(TNetXiDor, TNetXiCommunProduits)

TypeFormatNetXi FormatEnregistrementProduit(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  TypeFormatNetXi Format;
  const TypeVersion V3 = TronquerVersion(AVersion, 3);
  const auto AuMoins = [&](std::initializer_list<Byte> ANumeros) {
    return VersionSuperieureOuEgale(V3, CreerVersion(ANumeros));
  };
  const auto Avant = [&](Byte ANumero) { return VersionInferieure(AVersion, CreerVersion({ANumero})); };
  switch (AProduit) {
    case PQV_KRT:
      Format.Canaris = AuMoins({16, 0, 0});
      Format.ChampParChamp = AuMoins({15, 0, 0});
      Format.EnregistrementsVides = Avant(16);
      break;
    case PQV_VELTRAC:
      Format.Canaris = AuMoins({11, 0, 0});
      Format.ChampParChamp = AuMoins({11, 0, 0});
      Format.EnregistrementsVides = Avant(12);
      break;
    case PQV_ZQ:
      Format.Canaris = AuMoins({8, 0, 2});
      Format.ChampParChamp = AuMoins({8, 0, 0});
      Format.EnregistrementsVides = Avant(8);
      break;
    default:
      break;
  }
  return Format;
}

void TNetXiCommunProduits::GetFormatEnregistrement(TypeFormatNetXi& AFormat) {
  TNetXiMonoFichier::GetFormatEnregistrement(AFormat);
  auto* Base = dynamic_cast<TNetBase*>(static_cast<IInterface*>(GetProprietaire()));
  if (!Base) return;
  const TypeFormatNetXi Produit = FormatEnregistrementProduit(Base->GetProduitOrigine(), Base->GetVersion());
  AFormat.Canaris = Produit.Canaris;
  AFormat.ChampParChamp = Produit.ChampParChamp;
  AFormat.EnregistrementsVides = Produit.EnregistrementsVides;
}

void TNetXiDor::JournaliserReferenceObligatoire(const char16_t* AChamp, Cardinal AIdentArticle, Cardinal AIdent) const {
  AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteAvertissement), Texte(SReferenceObligatoireNonResolue),
                           Texte(SReferenceObligatoireDetail, {GetNom(), AIdentArticle, String(AChamp ? AChamp : u""), AIdent}),
                           1);
}

}  // namespace qv
