// A competence reference file ("competences.xml") for the tests that import it or open an older
// base, which needs one:
//
//   FDossier.Ecrire("competences.xml", ReferentielCompetencesEssai());
//   DefinirCheminReferentielCompetences(FDossier.Fichier("competences.xml"));
#pragma once

#include <string>

namespace qv {
namespace test {

// Three stages; MATH at P3 (two elements, the second's competence without sub-items, a sub-item
// without code), INFCOM at P3 (a sub-item without code), P8 at P4; AAutres adds pillars.
inline std::string ReferentielCompetencesEssai(const std::string& AAutres = {}, bool ASecondElement = true) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Paliers>
    <Palier IDPalier="P2" Libelle="Palier 2" Ordre="2"/>
    <Palier IDPalier="P3" Libelle="Palier 3" Ordre="3" EquivalenceCadreEuropeen="A2" IdLPC="LPC-P3"/>
    <Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
  </Paliers>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" LibelleCourt="Maths" Ordre="3">
    <Lien IDPalier="P3" LectureSeule="true" ReferenceBO="BO 2008" IdLPC="LPC-M3" CodeNOTANET="N3">
      <Element Ordre="1" Libelle="Calculer" CodeReference="M.1">
        <Competence ID="C-M-1" Ordre="1" CodeReference="M.1.1" LibelleEtendu="Additionner" IdLPC="LPC-C1">
          <SousItems>
            <SousItem Libelle="Sans retenue" Code="SI-1" Ordre="1" Optionnel="true" ID="S-1"/>
            <SousItem Libelle="Avec retenue" Ordre="2" ID="S-2"/>
          </SousItems>
        </Competence>
      </Element>)" +
         std::string(ASecondElement ? R"(
      <Element Ordre="2" Libelle="Raisonner" CodeReference="M.2">
        <Competence ID="C-M-2" Ordre="1" LibelleEtendu="Démontrer"/>
      </Element>)"
                                    : "") +
         R"(
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" LibelleCourt="Info" Ordre="4">
    <Lien IDPalier="P3" LectureSeule="true">
      <Element Ordre="1" Libelle="S'approprier">
        <Competence ID="C-I-1" Ordre="1" LibelleEtendu="Identifier"><SousItem Libelle="Se connecter" Ordre="1" ID="S-3"/></Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="P8" Libelle="Pilier 8" Ordre="8">
    <Lien IDPalier="P4">
      <Element Ordre="1" Libelle="Agir">
        <Competence ID="C-8-1" Ordre="1" LibelleEtendu="Oser"><SousItem Libelle="Proposer" Code="SI-8" Ordre="1" ID="S-8"/></Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>)" +
         AAutres + R"(
</Referentiel>
)";
}

}  // namespace test
}  // namespace qv
