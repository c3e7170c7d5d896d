-- Conditions that any data can refer to by name: a list of { name, condition }.
Conditions = {}
