# Result part numbers, specifications, controller variants, the model-number picker and the
# explanations of the actuator tool.
list(APPEND ACTUATOR_SOURCES
    parts/ActuatorLookups.cpp parts/ActuatorLookups.h
    parts/CandidateGrid.cpp parts/CandidateGrid.h
    parts/CatalogueFields.cpp parts/CatalogueFields.h
    parts/ControllerVariants.cpp parts/ControllerVariants.h
    parts/Explanations.cpp parts/Explanations.h
    parts/ModelPicker.cpp parts/ModelPicker.h
    parts/PartNumbers.cpp parts/PartNumbers.h
    parts/ProductPage.cpp parts/ProductPage.h
    parts/Specifications.cpp parts/Specifications.h
)
