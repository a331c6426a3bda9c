/*
 * Gives exams from older layouts an origin deduced from their labels, and ties each built-in
 * series to a record of the base. Both tasks walk the same range of TypeBrevet and use the same
 * label definitions and origin mapping, so they agree on what a built-in exam is. An origin set
 * during conversion lets the manager find the exam directly; otherwise it searches by labels, then
 * creates the exam if the base may be written.
 */
#include "school/stored/lists/NetTableDor_ExamenScolaire.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"

namespace qv {

TypeOrigineCreationExamenScolaire OrigineCreationExamenScolaireDeLibelles(StringView AAbreviation,
                                                                         StringView ALibelleLong) {
  const StringView Abreviation = Trim(AAbreviation);
  const StringView LibelleLong = Trim(ALibelleLong);
  for (Integer B = BrevetSCLV2_LATIN; B <= BrevetSCDPRO_HISTOIRE_DES_ARTS; ++B) {
    const TypeLibellesBrevet& L = TUtilitaireDefinitionBrevet::LibellesBrevet(static_cast<TypeBrevet>(B));
    // Both labels must match: an exam sharing only its abbreviation with a built-in series remains
    // the user's.
    if (TextesEgaux(Abreviation, Trim(L.Abreviation), STX_SansCasse) &&
        TextesEgaux(LibelleLong, Trim(L.LibelleLong), STX_SansCasse))
      return OrigineExamenDeBrevet(static_cast<TypeBrevet>(B));
  }
  return OCES_Utilisateur;
}

void TNetExamenScolaireVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetExamenScolaireVLTAvant11_0_0& N,
                                                        TypeExamenScolaire& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // Must follow the field copy, since the origin is deduced from the labels already converted into
  // X.
  X.OrigineCreation = OrigineCreationExamenScolaireDeLibelles(X.Abreviation, X.LibelleLong);
}

void TNetExamenScolaireVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetExamenScolaireVLTAvant12_0_0& N,
                                                        TypeExamenScolaire& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = OrigineCreationExamenScolaireDeLibelles(X.Abreviation, X.LibelleLong);
}

void TGestionnaireArticlesInitiauxExamenScolaire::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiExamenScolaire* Table = BaseXiDor().Table<TXiExamenScolaire>();
  if (!Table) return;
  for (Integer B = BrevetSCLV2_LATIN; B <= BrevetSCDPRO_HISTOIRE_DES_ARTS; ++B) {
    const TypeOrigineCreationExamenScolaire Origine = OrigineExamenDeBrevet(static_cast<TypeBrevet>(B));
    const TypeLibellesBrevet& L = TUtilitaireDefinitionBrevet::LibellesBrevet(static_cast<TypeBrevet>(B));
    // Kept as a lambda so that this index search runs only when no exam has the origin.
    const auto ParLibelles = [&] {
      TypeExamenScolaire Cle{};
      Cle.Abreviation = L.Abreviation;
      Cle.LibelleLong = L.LibelleLong;
      return Table->NumeroDeCle(Table->FIndexAbreviationLibelle, Cle);
    };
    Cardinal Numero = Table->ExamenDOrigine(Origine);
    if (Numero == 0) {
      // This also runs on a read-only base, where a match is kept without its origin being
      // written.
      Numero = ParLibelles();
      if (Numero != 0 && !ALectureSeule) {
        try {
          const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
          // A missing service is thrown into the catch below, so it is journalled like a failed
          // update.
          if (!Services) throw std::runtime_error("IServicesConversionNet");
          Services->ModifierOrigineCreationExamenScolaire(BaseXi(), Numero, Origine);
        } catch (const std::exception&) {
          JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxExamenScolaire");
          // The origin could not be set, so the exam found by its labels is not kept as built in.
          Numero = 0;
        }
      } else if (Numero == 0 && !ALectureSeule) {
        Numero = CreerParServices(u"TGestionnaireArticlesInitiauxExamenScolaire",
                                  [&](IServicesConversionNet& S, TBaseXi* Base) {
                                    return S.CreerExamenScolaire(Base, Origine, L.Abreviation, L.LibelleCourt,
                                                                 L.LibelleLong, L.LibelleOption);
                                  });
      }
    }
    // Unlike the civilities' manager, this passes on a Numero of 0 as well.
    Table->AjouterExamenPredefini(Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(EXAMENSCOLAIRE, &TInstanciateurExamenScolaire::Instancier)

}  // namespace qv
