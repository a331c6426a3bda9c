/*
 * Converts versions, country codes and application kinds to the forms the journal stores, prepares
 * new journal entries and finds the oldest date. InitialiserContenu uses the conversions to
 * describe the running application, so a code outside the known range ends up as a default value
 * in the entry and not as an error.
 */
#include "school/tables/teaching/TableDor_InformationBase.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

TypeVersion VersionDeInfoBaseVersion(const TypeInfoBaseVersion& AVersion) {
  // Each cast keeps only the low eight bits, so a stored number above 255 does not survive: 300
  // becomes 44.
  return CreerVersion({static_cast<Byte>(AVersion.NoVersion), static_cast<Byte>(AVersion.NoSousVersion),
                       static_cast<Byte>(AVersion.NoRelease), static_cast<Byte>(AVersion.NoSousRelease)},
                      AVersion.NomApplication);
}

TypeInfoBaseVersion InfoBaseVersionDeVersion(const TypeVersion& AVersion) {
  const TypeVersion V = TronquerVersion(AVersion, 4);
  return {V.NomApplication, V.Numeros[0], V.Numeros[1], V.Numeros[2], V.Numeros[3]};
}

TypeInfoBasePaysDistribution PaysDistributionDeCodePays(Integer ACodePays) {
  // The range is checked before the cast so that no value outside the enumeration is produced;
  // code 0 also gives IBP_FRANCE.
  return ACodePays >= 1 && ACodePays <= IBP_MAROC ? static_cast<TypeInfoBasePaysDistribution>(ACodePays) : IBP_FRANCE;
}

TypeInfoBaseTypeApplication TypeApplicationDeGenre(Integer AGenre) {
  return AGenre >= 0 && AGenre <= IBTA_Dastrel ? static_cast<TypeInfoBaseTypeApplication>(AGenre) : IBTA_NonDefini;
}

void TXiInformationBase::InitialiserContenu(TypeInformationBase& AEnregistrement) {
  TXiClientServeur<TypeInformationBase>::InitialiserContenu(AEnregistrement);
  AEnregistrement.ResultatOperation = IBR_Ok;
  TypeInfoBaseApplication& Application = AEnregistrement.ApplicationInfo;
  if (const TRef<IInformationApplication> Information = GetInformationApplicationGenerale()) {
    Application.Version = InfoBaseVersionDeVersion(Information->GetVersion());
    Application.IDNomProduit = Information->GetNomProduit();
    Application.TypeAppli = TypeApplicationDeGenre(Information->GetGenre());
    Application.TitreApplication = Information->GetTitreApplication();
  } else {
    // Product name and title are not touched here and keep what the base initialisation gave them.
    Application.Version = {};
    Application.TypeAppli = IBTA_NonDefini;
  }
  Application.PaysDistribution = PaysDistributionDeCodePays(GetPaysCourant());
  AEnregistrement.BaseInfo = {};
  AEnregistrement.Date = Now();
}

TDateTime TXiInformationBase::DatePremiereOperation() const {
  // The last entry of the date-descending key bears the smallest date.
  TDateTime R = 0;
  // R starts at 0, so without this flag a later date would never compare as smaller and the result
  // would stay 0.
  bool Premiere = true;
  for (Cardinal Numero : ListeNumeros()) {
    TypeInformationBase E;
    LireArticle(Numero, E);
    if (Premiere || E.Date < R) R = E.Date;
    Premiere = false;
  }
  return R;
}

}  // namespace qv
