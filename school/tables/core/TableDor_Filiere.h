// The streams of the national statistics (lower secondary, upper secondary, vocational): the
// built-in ones, one per statistics label, and the users' own.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

// The user's origin, then the 40 streams of the statistics, in the order of their labels.
QV_ENUMERATION(TypeOrigineCreationFiliere, OCF_Utilisateur, OCF_Pre_College_6eme, OCF_Pre_College_5eme,
               OCF_Pre_College_4eme, OCF_Pre_College_3eme, OCF_Pre_College_Autres, OCF_Pre_College_Segpa,
               OCF_Pre_Lycee_2ndDetermination, OCF_Pre_Lycee_Autres2nd, OCF_Pre_Lycee_1ereS, OCF_Pre_Lycee_1ereL,
               OCF_Pre_Lycee_1ereES, OCF_Pre_Lycee_1ereSTI, OCF_Pre_Lycee_1ereSTL, OCF_Pre_Lycee_1ereSMS,
               OCF_Pre_Lycee_1ereSTT, OCF_Pre_Lycee_Autres1ereTechno, OCF_Pre_Lycee_1ereAdaptation,
               OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL, OCF_Pre_Lycee_TerES, OCF_Pre_Lycee_TerSTI,
               OCF_Pre_Lycee_TerSTL, OCF_Pre_Lycee_TerSMS, OCF_Pre_Lycee_TerSTT, OCF_Pre_Lycee_AutresTerTechno,
               OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services, OCF_Pre_Pro_CAP2Production,
               OCF_Pre_Pro_CAP2Services, OCF_Pre_Pro_2ndProBEPProduction, OCF_Pre_Pro_2ndProBEPServices,
               OCF_Pre_Pro_TerProBEPProduction, OCF_Pre_Pro_TerProBEPServices, OCF_Pre_Pro_1ereProBacProduction,
               OCF_Pre_Pro_1ereProBacServices, OCF_Pre_Pro_TerProBacProduction, OCF_Pre_Pro_TerProBacServices,
               OCF_Pre_Pro_4emeTechno, OCF_Pre_Pro_3emeTechno, OCF_Pre_Pro_AutresPro)
QV_ENUMERATION(TypeGenreFiliere, College, Lycee, Professionnel)

// The built-in origin whose statistics label equals ALibelle trimmed, ignoring case; 0
// (OCF_Utilisateur) when none.
TypeOrigineCreationFiliere OrigineFiliereDeLibelle(StringView ALibelle);

#define QV_CHAMPS_TypeFiliere(C)                 \
  C(Cardinal, Ident)                             \
  C(TypeOrigineCreationFiliere, OrigineCreation) \
  C(TypeGenreFiliere, Genre)                     \
  C(String, LibelleCourt)                        \
  C(String, LibelleLong)                         \
  C(Boolean, Visible)
QV_ENREGISTREMENT(TypeFiliere)

class TXiFiliere : public TXiModifiableSiUtilisateur<TypeFiliere> {
  QV_CLASSE(TXiFiliere)
 public:
  TXiFiliere();

  // Unique (Genre, LibelleCourt); the built-in origins (FIndexOrigine).
  TIndexComparaison<TypeFiliere>* FIndexGenreLibelle;
};

}  // namespace qv
