/*
 * Reads and writes business sectors and gives an empty table its examples. The current layout is a
 * plain field copy in both directions; the older ones also work out the origin from the label. The
 * examples come last, through the conversion services, and depend on how many sectors the table
 * held before.
 */
#include "school/stored/life/NetTableDor_SecteurDActivite.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"

namespace qv {

void TNetSecteurDActivite::ConvertirNetEnXi(const TypeNetSecteurDActivite& N, TypeSecteurDActivite& X,
                                            TRef<IErreur>& E, Integer AFlag) {
  // A deletion leaves X as it came, its Ident included.
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, E);
}

void TNetSecteurDActivite::ConvertirXiEnNet(const TypeSecteurDActivite& X, TypeNetSecteurDActivite& N,
                                            TRef<IErreur>& E, Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, X, N, E);
}

namespace {

// The older layouts: the label, the rank where stored; the origin from the label.
template <class TLayout, class TNet>
void ConvertirSecteurAncien(TLayout& T, const TNet& N, TypeSecteurDActivite& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(T, N, X, E);
  // Must follow the copy, which fills the label read here.
  X.OrigineCreation = TXiSecteurDActivite::OrigineDeLibelle(X.Libelle);
}

}  // namespace

QV_CONVERSIONS_SecteurDActivite

void TGestionnaireArticlesInitiauxSecteurDActivite::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiSecteurDActivite* Table = BaseXiDor().Table<TXiSecteurDActivite>();
  // One earlier sector is enough to stop here, so an example the user deleted does not come back
  // beside the remaining ones.
  if (!Table || ANombreAvant != 0) return;
  for (const char16_t* Libelle : {u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier", u"Ens. techn. industriel",
                                  u"Ens. techn. tertiaire"}) {
    if (Table->NumeroDeChamp(Table->FIndexLibelle, &TypeSecteurDActivite::Libelle, String(Libelle)) != 0) continue;
    CreerParServices(u"TGestionnaireArticlesInitiauxSecteurDActivite",
                     [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerSecteurDActivite(B, Libelle); });
  }
}

QV_INSTANCIATEUR_NET_DOR(SECTEURDACTIVITE, &TInstanciateurSecteurDActivite::Instancier)

}  // namespace qv
